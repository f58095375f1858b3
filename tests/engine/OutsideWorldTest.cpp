/*
 * Checks the engine's dealings with what lies outside it: the settings file, XML texts, web
 * addresses for the browser and HTTP requests. Settings are written at the end of a frame and read
 * again after Relaunch, which starts the engine anew on the same data folder. The HTTP tests talk
 * to a local server that can be told to redirect, cut an answer short or stay silent, and they run
 * frames until a request is done.
 */
#include <filesystem>

#include "engine/system/Browser.h"
#include "engine/system/Http.h"
#include "engine/system/Settings.h"
#include "engine/system/Xml.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using Manner = LoopbackServer::Manner;
using SettingsTest = EngineTest;
using BrowserTest = EngineTest;

TEST_F(SettingsTest, ChangesAreOnDiskByTheEndOfTheFrame) {
  Service<Settings>().SetInt("count", 6);
  Service<Settings>().SetFloat("version", 1.5F);
  Service<Settings>().SetString("name", "Zoë \"Z\"");
  Step();
  EXPECT_THAT(ReadFile(dataDir.Path() + "/settings.json").value_or(""), testing::HasSubstr("count"));
  Service<Settings>().Remove("version");
  // No Step follows Remove, so the change has to reach the disk on the way through Relaunch as
  // well.
  Relaunch();
  EXPECT_EQ(Service<Settings>().GetInt("count"), 6);
  EXPECT_EQ(Service<Settings>().GetString("name"), "Zoë \"Z\"");
  EXPECT_EQ(Service<Settings>().GetInt("name", 4), 4);
  EXPECT_FALSE(Service<Settings>().Has("version"));
}

TEST_F(SettingsTest, ADamagedFileCountsAsEmpty) {
  // Empty, cut off, and valid JSON that is no object: each gives defaults, and none may keep later
  // changes from being saved.
  for (const char* damaged : {"", "{\"count\": 6", "[1, 2]"}) {
    WriteFile(dataDir.Path() + "/settings.json", damaged);
    Relaunch();
    EXPECT_EQ(Service<Settings>().GetInt("count", 5), 5);
    Service<Settings>().SetInt("count", 7);
    Relaunch();
    EXPECT_EQ(Service<Settings>().GetInt("count", 5), 7);
  }
}

TEST_F(SettingsTest, AChangeThatCouldNotBeWrittenIsWrittenLater) {
  const std::string file = dataDir.Path() + "/settings.json";
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);  // No file can be renamed over a folder.
  Service<Settings>().SetInt("count", 6);
  Step();
  ASSERT_TRUE(std::filesystem::is_directory(file));
  std::filesystem::remove(file);
  Step();
  EXPECT_FALSE(std::filesystem::exists(file)) << "a refused write is not tried again in every frame";
  // The waiting change is kept in memory and tried again after this many frames, without another
  // SetInt.
  Step(Settings::kFramesBetweenTries);
  EXPECT_THAT(ReadFile(file).value_or(""), testing::HasSubstr("count"));
  Relaunch();
  EXPECT_EQ(Service<Settings>().GetInt("count"), 6);
}

TEST(XmlTest, SelectsByPathAndNeverExpandsAnEntity) {
  const auto xml = Xml::Parse(R"(<!DOCTYPE A [<!ENTITY leak SYSTEM "file:///etc/passwd">]>
      <A><B n="1&amp;"/><C><B n="deep"/></C><B n="&leak;"/></A>)");
  const auto selected = xml.value().Select("A/B");
  // The path names direct children, so the B inside C is not selected. The unknown entity stays as
  // its own text, while the standard one becomes an ampersand.
  ASSERT_EQ(selected.size(), 2);
  EXPECT_EQ(selected[0]["n"], "1&");
  EXPECT_EQ(selected[1]["n"], "&leak;");
  EXPECT_EQ(selected[1]["missing"], "");

  EXPECT_FALSE(Xml::Parse("<A><B></A>"));
  // A text nested this deep is well formed but must be refused, since following it by recursion
  // could use up the stack.
  std::string deep;
  for (int i = 0; i < 100'000; ++i) deep += "<A>";
  for (int i = 0; i < 100'000; ++i) deep += "</A>";
  EXPECT_FALSE(Xml::Parse(deep));
}

TEST_F(BrowserTest, OpensNothingButWebAddresses) {
  for (const char* url :
       {"file:///etc/passwd", "--help", "javascript:1", "http://", "http://a\nb", "https://a.test/?b=$(c)"}) {
    Service<Browser>().Open(url);
  }
  EXPECT_THAT(Service<Browser>().Opened(), ElementsAre("https://a.test/?b=$(c)"));
}

class HttpTest : public EngineTest {
 protected:
  // Taking the request by value is enough: a request is a handle, and its copies see the same
  // progress.
  HttpRequest Finish(HttpRequest request) {
    EXPECT_TRUE(StepUntil(*engine, [&] { return request.IsDone(); }));
    return request;
  }

  LoopbackServer server;
};

TEST_F(HttpTest, GetsFollowsAndPosts) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string bytes("a\0b", 3);
  server.Serve("/file", bytes);
  server.Serve("/moved", server.Url("/file"), 302);
  EXPECT_EQ(Finish(Service<Http>().Get(server.Url("/moved"))).Body(), bytes);
  EXPECT_TRUE(Finish(Service<Http>().Post(server.Url("/file"), {{"a", "1&b=2 é\n+"}, {"b", "3"}})).Succeeded());
  EXPECT_EQ(server.Posted("a"), "1&b=2 é\n+");
  EXPECT_EQ(server.Posted("b"), "3");
}

TEST_F(HttpTest, WhateverGoesWrongEndsInFailureWithoutABody) {
  const std::string secret = dataDir.Path() + "/secret";
  WriteFile(secret, "secret");
  server.Serve("/error", "sorry", 500);
  server.Serve("/large", std::string(101, 'x'));
  server.Serve("/cut", std::string(90, 'x'), 200, Manner::CutShort);
  server.Serve("/silent", "late", 200, Manner::Silent);
  server.Serve("/to-file", "file://" + secret, 302);
  server.Serve("/circle", server.Url("/circle"), 302);
  for (const std::string& url :
       {server.Url("/error"), server.Url("/large"), server.Url("/cut"), server.Url("/silent"), server.Url("/to-file"),
        server.Url("/circle"), "file://" + secret, std::string("http://127.0.0.1:1/")}) {
    // Each address fails in its own way: 101 bytes are one over the limit of 100, whereas the 90
    // of the cut answer are within it and fail because the answer is incomplete. The silent server
    // runs into the half second.
    const HttpRequest request = Finish(Service<Http>().Get(url, {.bytes = 100, .seconds = 0.5F}));
    EXPECT_FALSE(request.Succeeded()) << url;
    EXPECT_EQ(request.Body(), "") << url;
  }
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
  server.Serve("/silent", "late", 200, Manner::Silent);
  const HttpRequest request = Service<Http>().Get(server.Url("/silent"), {.seconds = 3600});
  // Waiting for the hit makes sure that the request is under way. With an hour's limit, it is
  // Relaunch that ends it, and the handle must still be usable afterwards.
  ASSERT_TRUE(StepUntil(*engine, [&] { return server.Hits("/silent") == 1; }));
  Wait(10);
  EXPECT_FALSE(request.IsDone());
  Relaunch();
  EXPECT_TRUE(request.IsDone());
}

}  // namespace
}  // namespace lumo
