/*
 * Pins down how JSON text is parsed, read and written back. Reads never fail: a missing or
 * unusable value gives null or the caller's default, while a malformed text is refused as a whole
 * by Parse.
 */
#include <gtest/gtest.h>

#include "engine/system/Json.h"

namespace lumo {
namespace {

TEST(Json, KeepsKeyOrderAndRoundTripsFloats) {
  const std::string text = R"({"z":[0.1,-3,1e+20],"a":{"quote":"\"é\n"},"m":null,"b":true})";
  EXPECT_EQ(Json::Parse(text)->Dump(), text);
  EXPECT_EQ(Json::Parse(Json(0.1F).Dump())->AsFloat(), 0.1F);
  EXPECT_EQ(Json(0.1F).Dump(), "0.1");
}

TEST(Json, ForgivesMissingAndMistypedValues) {
  const Json json = *Json::Parse(R"({"two":"2","zero":0,"word":"x","huge":1e300,"pos":{"x":1,"z":3},"rot":[0,0,0,0]})");
  EXPECT_TRUE(json["none"][4]["deeper"].IsNull());
  EXPECT_EQ(json["two"].AsInt(), 2);
  // The number 0 reads as true here, unlike in C++.
  EXPECT_TRUE(json["zero"].AsBool());
  EXPECT_EQ(json["word"].AsInt(7), 7);
  // 1e300 fits neither an int nor a float, so both reads fall back to 7.
  EXPECT_EQ(json["huge"].AsInt(7), 7);
  EXPECT_EQ(json["huge"].AsFloat(7), 7);
  EXPECT_FALSE(json.IsFinite());
  EXPECT_EQ(json["pos"].AsVec3(), Vec3(1, 0, 3));
  EXPECT_EQ(json["rot"].AsQuat(), kNoRotation);
}

TEST(Json, CopiesShareAndClonesDoNot) {
  const Json record = Json::Object({{"items", Json::Array()}});
  const Json clone = record.Clone();
  // Adding through a const record works because values are handles on shared contents.
  record["items"].Add(1);
  EXPECT_EQ(record.Dump(), R"({"items":[1]})");
  EXPECT_EQ(clone.Dump(), R"({"items":[]})");
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
  for (const std::string& text :
       {std::string(), std::string("{\"a\":"), std::string("[1] x"), std::string(100000, '[')}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace lumo
