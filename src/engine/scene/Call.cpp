/*
 * Sends a bound method to its target node, and fills such bindings from baked data or from an
 * original being copied.
 */
#include "engine/scene/Call.h"

#include "engine/scene/Define.h"

namespace lumo {

void Call::operator()(const Json& value) const {
  if (!*this) return;
  // The method may rebind or destroy this very call.
  const Call call = *this;
  // A null argument counts as none, so `value` goes instead.
  if (!call.target->Send(call.method, call.argument.IsNull() ? value : call.argument)) {
    ReportError("{} has no method {}", call.target->Path(), call.method);
  }
}

void detail::Codec<Call>::Read(Call& value, const Json& baked, const Linker& linker) {
  value = {linker.NodeAt(baked["target"]), baked["method"].AsString(), baked["argument"]};
}

void detail::Codec<Call>::Copy(Call& to, const Call& from, const Linker& linker) {
  // A target inside the copied tree becomes its twin.
  to = {linker.CopyOf(from.target).As<Node>(), from.method, from.argument};
}

}  // namespace lumo
