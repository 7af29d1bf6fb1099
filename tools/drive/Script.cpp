/*
 * Carries out a script one line at a time: the first word picks a handler from Commands, which
 * reads its own arguments from the same Words. Lines run as they are read, so a bad one throws
 * Bad_Script only after those before it have been played. A failed `solve` sets Is_Stuck, which
 * ends the loop.
 */
#include "drive/Script.h"

#include "drive/Solver.h"

#include <sstream>

namespace plimbury::drive {
namespace {

// The words of one line. Reading what is not there throws.
class Words {
public:
    Words(const std::string& line, int number) : Complaint("line " + std::to_string(number) + ": " + line), In(line) {}

    // A # ends the line wherever a word could start, so "tap 10 20 # middle" has three words.
    bool Has_More() { return !(In >> std::ws).eof() && In.peek() != '#'; }

    template <class T> T Next()
    {
        T value{};
        if (!(In >> value))
            Refuse();
        return value;
    }
    template <class T> std::optional<T> Optional() { return Has_More() ? std::optional(Next<T>()) : std::nullopt; }
    // Braces read from left to right, so x comes before y.
    Vec2 Point() { return {Next<float>(), Next<float>()}; }
    float Seconds()
    {
        const auto seconds = Next<float>();
        // With frames of 1/60 s, a million seconds is 60 million frames, which still fits an int.
        if (seconds < 0 || seconds > 1e6f)
            Refuse();
        return seconds;
    }

    [[noreturn]] void Refuse() const { throw Bad_Script(Complaint); }

private:
    std::string Complaint;
    std::istringstream In;
};

struct Session {
    Player& Me;
    std::ostream& Out;
    std::uint32_t Seed;
    bool Is_Stuck = false;
};

// Wraps a member function as a plain one that fits the table; without a third number the touch is
// finger 0's.
template <void (Player::*touch)(Vec2, int)> void Touch_Event(Session& session, Words& words)
{
    const Vec2 point = words.Point();
    (session.Me.*touch)(point, words.Optional<int>().value_or(0));
}

void Drag(Session& session, Words& words)
{
    const Vec2 from = words.Point(), to = words.Point();
    session.Me.Drag(from, to, words.Seconds());
}

void Play_To_Goal(Session& session, Words& words)
{
    // The text is read first, so a number alone is taken as the text.
    session.Is_Stuck = !Solve(session.Me, {words.Optional<std::string>().value_or(""), words.Optional<int>()});
}

// `monkey` raises the seed each time, so that a second one in the script plays differently.
const std::map<std::string, void (*)(Session&, Words&)> Commands = {
    {"wait", [](Session& session, Words& words) { session.Me.Wait(words.Seconds()); }},
    {"down", Touch_Event<&Player::Down>},
    {"move", Touch_Event<&Player::Move>},
    {"up", Touch_Event<&Player::Up>},
    {"tap", [](Session& session, Words& words) { session.Me.Tap(words.Point()); }},
    {"drag", Drag},
    {"back", [](Session& session, Words&) { session.Me.Back(); }},
    {"solve", Play_To_Goal},
    {"monkey", [](Session& session, Words& words) { Monkey(session.Me, words.Seconds(), session.Seed++); }},
    {"shot", [](Session& session, Words& words) { session.Me.Shot(words.Next<std::string>()); }},
    {"album", [](Session& session, Words& words) { session.Me.Keep_Album(words.Next<std::string>()); }},
    {"tree", [](Session& session, Words&) { session.Me.Print_Tree(session.Out); }},
};

} // namespace

bool Run_Script(Player& player, std::istream& script, std::ostream& out, std::uint32_t seed)
{
    Session session{player, out, seed};
    std::string line;
    // Blank lines and comments count too, so the number in a complaint matches the script.
    for (int number = 1; !session.Is_Stuck && std::getline(script, line); ++number) {
        Words words(line, number);
        if (!words.Has_More())
            continue;
        const auto command = Commands.find(words.Next<std::string>());
        if (command == Commands.end())
            words.Refuse();
        command->second(session, words);
        // Left-over words are noticed only after the command has run.
        if (words.Has_More())
            words.Refuse();
    }
    return !session.Is_Stuck;
}

} // namespace plimbury::drive
