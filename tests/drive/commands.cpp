/*
 * Turns one line of text into calls on the driver and one line of JSON. Arguments takes the line
 * apart from left to right, Run picks the branch by the command word and adds its results to the
 * answer, and RunCommand turns whatever either of them throws into a failed answer. Most branches
 * read their arguments to the end before they touch the game.
 */
#include "drive/commands.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/solve/player.h"
#include "drive/solve/screen.h"
#include "platform/log.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestSeconds = 1e9;

class Arguments {
 public:
  // A blank line leaves the command empty, which Run rejects as unknown.
  explicit Arguments(const std::string& line) : stream_(line) { stream_ >> command; }

  template <class T>
  T Number() {
    T number{};
    if (!(stream_ >> number)) throw std::runtime_error("a number is missing");
    return number;
  }

  double Seconds() {
    const auto seconds = Number<double>();
    if (seconds < 0 || seconds > kLongestSeconds) throw std::runtime_error("the seconds are out of range");
    return seconds;
  }

  // Braces evaluate from left to right, so x is read before y; in a plain call the order would be
  // unspecified.
  engine::Vec2 Position() { return {Number<float>(), Number<float>()}; }

  // The rest of the line, after one blank.
  std::string Text() {
    std::string text;
    // One character is dropped, so further blanks belong to the text: "type  a" with two blanks
    // types " a".
    if (!std::getline(stream_.ignore(), text) || text.empty()) throw std::runtime_error("a text is missing");
    return text;
  }

  bool AtEnd() { return (stream_ >> std::ws).eof(); }
  // Takes the next word if it is this one.
  bool Take(std::string_view word) {
    if (AtEnd()) return false;
    const std::streampos at = stream_.tellg();
    std::string next;
    if (stream_ >> next && next == word) return true;
    // Reading the last word can set the end flag. Clearing the state and seeking back lets the
    // caller read the same word as something else.
    stream_.clear();
    stream_.seekg(at);
    return false;
  }

  // Passes the last argument on once it is known to be the last, so that a mistyped command does nothing.
  template <class T>
  T Last(T argument) {
    // The argument was read before this body runs, so what is left here is surplus. Trailing
    // blanks do not count.
    if (!AtEnd()) throw std::runtime_error("there are too many arguments");
    return argument;
  }

  std::string command;

 private:
  std::istringstream stream_;
};

std::string LowerCase(std::string text) {
  // The cast matters: tolower is undefined for a negative char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void Run(Driver& driver, solve::Album& album, Arguments& arguments, Json& answer) {
  const std::string& command = arguments.command;
  if (command == "wait") {
    driver.Wait(arguments.Last(arguments.Seconds()));
  } else if (command == "away") {
    driver.Away(arguments.Last(arguments.Seconds()));
  } else if (command == "tap") {
    driver.Tap(arguments.Last(arguments.Position()));
  } else if (command == "drag") {
    // Read in a statement of its own, because the order in which call arguments are evaluated is
    // not fixed.
    const engine::Vec2 from = arguments.Position();
    driver.Drag(from, arguments.Last(arguments.Position()));
  } else if (command == "key") {
    driver.Key(LowerCase(arguments.Text()));
  } else if (command == "type") {
    driver.Type(arguments.Text());
  } else if (command == "shot") {
    driver.Shot(arguments.Text());
  } else if (command == "targets") {
    // The empty array is stored first, so that having no targets gives [] and not an absent field.
    // No key may be added to the answer while the reference is in use, as an ordered object can
    // move its entries.
    Json& targets = answer["targets"] = Json::array();
    for (const auto& [path, position, node] : driver.Targets()) {
      targets.push_back({{"path", path}, {"x", position.x}, {"y", position.y}});
    }
  } else if (command == "texts") {
    Json& texts = answer["texts"] = Json::array();
    for (const auto& [path, text, overflows] : driver.Texts()) {
      texts.push_back({{"path", path}, {"text", text}, {"overflows", overflows}});
    }
  } else if (command == "solve" || command == "review") {
    const int number = arguments.Number<int>(), tapsBefore = driver.Taps();
    solve::Player player(driver, album);
    if (command == "review") {
      player.Review(arguments.Last(number));
    } else {
      // solve N [TAPS] [until TARGET]
      int taps = solve::Player::kNoLimit;
      // For "solve 3 40 until Door" the first Take reads 40 and puts it back, Number takes it as
      // the limit, the second Take accepts "until" and Text returns "Door".
      bool until = arguments.Take("until");
      if (!until && !arguments.AtEnd()) {
        taps = arguments.Number<int>();
        until = arguments.Take("until");
      }
      const std::string target = until ? arguments.Text() : arguments.Last(std::string());
      player.Solve(number, taps, target);
      if (!target.empty()) {
        // Solve may also end without having got to the target, so the screen is looked at afresh.
        solve::Screen screen(driver);
        screen.Look();
        answer["reached"] = screen.FindPath(target) != nullptr;
      }
    }
    answer["finished"] = solve::FinishedCases();
    answer["taps"] = driver.Taps() - tapsBefore;
    answer["overflows"] = album.Overflows();
  } else if (command == "fidget") {
    solve::Fidget(driver, arguments.Last(arguments.Number<int>()));
  } else if (command == "skip") {
    solve::SkipCases(driver, arguments.Last(arguments.Number<int>()));
  } else {
    throw std::runtime_error("there is no such command");
  }
}

}  // namespace

Answer RunCommand(Driver& driver, solve::Album& album, const std::string& line) {
  Json answer = {{"ok", true}, {"errors", 0}};
  try {
    Arguments arguments(line);
    Run(driver, album, arguments, answer);
  } catch (const std::exception& error) {
    // Fields that Run added before it threw stay in the answer.
    answer["ok"] = false;
    answer["error"] = line + ": " + error.what();
  }
  answer["errors"] = platform::LoggedErrorCount();
  // Invalid UTF-8 is replaced instead of throwing, since an exception here would be outside the
  // try block.
  return {answer["ok"], answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}
