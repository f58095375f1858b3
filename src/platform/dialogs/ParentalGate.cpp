/*
 * Connects the sum's texts to their gate: each marker looks up the gate among its parents when it
 * starts and hands over its own label.
 */
#include "platform/dialogs/ParentalGate.h"

#include "engine/scene/Define.h"
#include "engine/ui/Text.h"

namespace lumo::platform {

LUMO_DEFINE(ParentalGate);
LUMO_DEFINE(PGButton);
LUMO_DEFINE(AnswerText);
LUMO_DEFINE(QuestionText);

void ParentalGate::SetMessageText(const std::string& text) { message->text = text; }

void ParentalGate::SetQuestionText(Text& label) { label.text = question; }

void ParentalGate::SetAnswerText(Text& label) {
  // From here on the gate writes typed digits and colours to this label.
  answerText = label;
  label.text = typed;
}

void AnswerText::OnStart() { GetNode().GetInParents<ParentalGate>()->SetAnswerText(*Get<Text>()); }

void QuestionText::OnStart() { GetNode().GetInParents<ParentalGate>()->SetQuestionText(*Get<Text>()); }

}  // namespace lumo::platform
