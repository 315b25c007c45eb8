/*
 * Checks the small helpers for parsing, text, random numbers, node searches, fades, dates and
 * logging. The parsers and formatters are pure and run without the fixture; the others need its
 * engine, its clock or its record of log lines. Tables pair an input with its expected result, and
 * 99 serves as the default that shows a text was refused.
 */
#include <set>

#include "core/date_time.h"
#include "core/extension.h"
#include "core/kelvo_extensions.h"
#include "core/log.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "support/core_fixture.h"

namespace {

using engine::Image;
using engine::Node;
using platform::LogLevel;
using testing::ElementsAre;
using Helpers = CoreFixture;
using K = KelvoExtensions;

TEST(Parsers, TakeTheWholeTextOrGiveTheDefault) {
  // Fractions are cut towards zero. Digits may lack a fraction after the point but not a whole
  // part before it, and 2147483648, one more than an int holds, gives the default instead of
  // wrapping.
  const std::pair<const char*, int> ints[] = {{"12.7", 12}, {"-3.9", -3},      {"5.", 5}, {" +42 ", 42},
                                              {".5", 99},   {"1.2.3", 99},     {"", 99},  {"7x", 99},
                                              {"+-1", 99},  {"2147483648", 99}};
  for (const auto& [text, value] : ints) EXPECT_EQ(K::ToInt(text, 99), value) << text;
  // Unlike ToInt, ToLong refuses a fraction.
  EXPECT_EQ(K::ToLong("3.5", 99), 99);
  EXPECT_EQ(K::ToLong("-9000000000"), -9'000'000'000);
  // Accepts group commas, a sign at the end, a currency sign and brackets for a negative number. A
  // comma after the decimal point is refused.
  const std::pair<const char*, float> floats[] = {{"1,000.5", 1000.5F}, {"(2.5)", -2.5F}, {"3-", -3},    {"-¤4", -4},
                                                  {"1e-2", 0.01F},      {"--1", 99},      {"1.2,3", 99}, {"nan", 99}};
  for (const auto& [text, value] : floats) EXPECT_EQ(K::ToFloat(text, 99), value) << text;
}

TEST(Texts, DurationsSuffixesAndSplits) {
  // Two units at most are shown: 3661 is 1 hour, 1 minute and 1 second, and the second is dropped.
  const std::pair<int, const char*> durations[] = {{0, "0秒"}, {61, "1分1秒"}, {3661, "1时1分"}, {86400, "1天0时"}};
  for (const auto& [seconds, text] : durations) EXPECT_EQ(K::_ToDayHourMin(seconds), text);
  // Minutes run past 59: 3725 = 62 * 60 + 5.
  EXPECT_EQ(K::_ToMinSecond(3725), "62:05");
  EXPECT_EQ(K::GetLastSuffix("a.b.c", "."), "c");
  EXPECT_EQ(K::GetLastSuffix("abc", "."), "");
  EXPECT_THAT(K::Split_Regex("a12b3", "[0-9]+"), ElementsAre("a", "b", ""));
}

TEST_F(Helpers, RandomValuesCoverTheirBoundsAndNoMore) {
  std::set<std::int64_t> drawn;
  // Both bounds can be drawn. With three values, 200 draws practically cannot miss one.
  for (int i = 0; i < 200; ++i) drawn.insert(K::ToRandomValue(std::vector<std::string>{"-3", "-1"}));
  EXPECT_THAT(drawn, ElementsAre(-3, -2, -1));
  EXPECT_EQ(K::ToRandomValue(std::vector<std::int64_t>{4, 5, 6}), 0);
  EXPECT_EQ(Logged("==数组长度不够或者为空", LogLevel::kError), 1);
}

TEST_F(Helpers, SearchesKeepTheirOrders) {
  Node* top = Node::Create("Top");
  Node* drawer = Node::Create("Drawer", top);
  Node* deep = Node::Create("Key", drawer);
  Node* shallow = Node::Create("Key", top);
  // Listed in the order in which FindComponentsInChildren returns them, children before their
  // parent.
  Image* images[] = {deep->Add<Image>(), shallow->Add<Image>(), top->Add<Image>()};
  EXPECT_EQ(K::FindChild_ByName(top, "Top"), top);
  // The search by name goes level by level, so the nearer Key wins, while the depth-first search
  // below meets the one inside Drawer first.
  EXPECT_EQ(K::FindChild_ByName(top, "Key"), shallow);
  EXPECT_EQ(K::FindComponent_DFS<Image>(top, "Key"), images[0]);
  EXPECT_THAT(K::FindComponentsInChildren<Image>(top), testing::ElementsAreArray(images));
  drawer->SetActive(false);
  EXPECT_THAT(K::FindComponentsInChildren<Image>(top, true, false), ElementsAre(images[1], images[2]));

  EXPECT_FALSE(K::FindComponent<Image>(top, "Drawer"));
  EXPECT_EQ(Logged("Component is null, type = Image", LogLevel::kError), 1);
}

TEST_F(Helpers, AFadeFirstCompletesTheOneBeforeItInSilence) {
  auto* image = Node::Create("Lock")->Add<Image>();
  // Show must end this fade at alpha 0 without calling its callback, which would fail the test.
  Extension::Hide(image).OnComplete([] { ADD_FAILURE(); });
  Wait(0.25F);
  Extension::Show(image);
  EXPECT_EQ(image->color.a, 0);
  Wait(0.9F);
  EXPECT_LT(image->color.a, 1);
  Wait(0.2F);
  EXPECT_EQ(image->color.a, 1);

  auto* text = Node::Create("Code")->Add<engine::Text>();
  Extension::PasswordRight(text);
  Wait(0.6F);
  EXPECT_EQ(text->GetText(), "✓");
}

TEST_F(Helpers, DatesConvertBothWaysInEitherZone) {
  clock.SetZoneOffset(-5 * kSecondsPerHour);
  // The moment is 02:01:01 on 1 March in UTC; five hours earlier it is still the leap day.
  const DateTime local = *DateTimeExtension::ToDateTime("1709258461", true);
  EXPECT_EQ(local.ToString(), "2024-02-29 21:01:01");
  EXPECT_EQ(local.AddDays(1).ToString("yy/M/d hh"), "24/3/1 09");
  // Seconds go in, milliseconds come out.
  EXPECT_EQ(DateTimeExtension::ToTimestamp(local, true), 1'709'258'461'000);
  EXPECT_EQ(DateTimeExtension::ToDateTime(-1)->ToString(), "1969-12-31 23:59:59");
  EXPECT_FALSE(DateTimeExtension::ToDateTime("noon"));
  EXPECT_FALSE(DateTimeExtension::ToDateTime(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(Helpers, InfoLinesNeedADeveloperBuildOrASwitch) {
  Log::i("quiet");
  Log::i("tag", "quiet");
  Log::report("quiet");
  Log::i("forced", true);
  Log::w("Zip", "loud");
  EXPECT_EQ(Logged("quiet") + Logged("tag"), 0);
  EXPECT_EQ(Logged("forced") + Logged("==[Zip]==:  loud", LogLevel::kWarning), 2);

  // The switch has to outlast the restart, and is turned off again so that the developer setting
  // alone lets the last two lines through.
  Log::SetForceOpenLog(true);
  Restart();
  EXPECT_TRUE(Log::ForceOpenLog());
  Log::i("switched");
  Log::SetForceOpenLog(false);
  Restart();
  Settings::Override("BuildSet", R"({"db":500})");
  Log::i("developer");
  Log::report("developer");
  EXPECT_EQ(Logged("switched"), 1);
  EXPECT_EQ(Logged("developer"), 2);
}

}  // namespace
