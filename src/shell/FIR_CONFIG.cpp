#include "shell/FIR_CONFIG.h"

#include "bridge/BridgeClass.h"

#include <set>
#include <stdexcept>

namespace plimbury {
namespace {

enum Remote_Value { Level_Order = 0, Shown_Flags = 2, Interstitial_Delay = 3, Banner_Delay = 4 };

constexpr std::size_t Most_Tokens = 49;

// A set of bytes, among them those of a minus sign and two typographic quotes.
constexpr std::string_view Special_Chars = " \xE2\x88\x92!@#$%^&*()+=-[\xE2\x80\x98;/.{}|:\xE2\x80\x9D<>?`~]";
static_assert(Special_Chars.size() == 37);

bool Is_Bad_Char(char byte)
{
    const bool isLetter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    return isLetter || Special_Chars.find(byte) != std::string_view::npos;
}

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> tokens(1);
    for (const char byte : text) {
        if (byte != ',')
            tokens.back() += byte;
        else if (tokens.size() < Most_Tokens)
            tokens.emplace_back();
        else
            break;
    }
    return tokens;
}

// A token that repeats an earlier one, or an empty one before the last.
bool Has_Duplicate(const std::vector<std::string>& tokens)
{
    const std::set<std::string> different(tokens.begin(), tokens.end());
    return different.size() < tokens.size() ||
           std::any_of(tokens.begin(), tokens.end() - 1, std::mem_fn(&std::string::empty));
}

// Whether the first tokens name each level once, however the numbers are spelled.
bool Names_Every_Level(const std::vector<std::string>& tokens)
{
    std::set<int> levels;
    for (int i = 0; i < Total_Level; ++i) {
        const int level = std::stoi(tokens.at(i));
        if (level < 1 || level > Total_Level || !levels.insert(level).second)
            return false;
    }
    return true;
}

// Leaves the delay alone unless the value begins with a number that a float can hold.
void Read_Delay(Remote_Value index, float& seconds)
{
    const std::string text = BridgeClass::Show_Level_No(index);
    char* end = nullptr;
    errno = 0;
    const float number = std::strtof(text.c_str(), &end);
    if (end != text.c_str() && errno == 0 && std::isfinite(number))
        seconds = number;
}

} // namespace

void FIR_CONFIG::Firebase_Init()
{
    Order_Text = BridgeClass::Show_Level_No(Level_Order);
    Show_Text = BridgeClass::Show_Level_No(Shown_Flags);
    Read_Delay(Interstitial_Delay, Game.Full_AD_Delay);
    Read_Delay(Banner_Delay, Game.Banner_AD_Delay);

    Split_Hide_Show_Lvl();
    try {
        Split_Value_Call();
    } catch (const std::logic_error&) {
        Default_Value_Show();
    }
    Publish_Order();
}

void FIR_CONFIG::Split_Hide_Show_Lvl()
{
    Show_Token = Split(Show_Text);
    Show_Token.resize(Total_Level);
}

void FIR_CONFIG::Split_Value_Call()
{
    Order_Token = Split(Order_Text);
    if (std::ranges::any_of(Order_Text, Is_Bad_Char) || Has_Duplicate(Order_Token) || !Names_Every_Level(Order_Token))
        Default_Value_Show();
}

void FIR_CONFIG::Default_Value_Show()
{
    Order_Token.clear();
    for (int level = 1; level <= Total_Level; ++level)
        Order_Token.push_back(std::to_string(level));
    Show_Token.assign(Total_Level, "true");
}

void FIR_CONFIG::Publish_Order() const
{
    Game.Total_Show_Lvl = 0;
    for (int i = 0; i < Total_Level; ++i) {
        const int level = std::stoi(Order_Token[i]);
        Game.Level_Seq[i + 1] = level;
        if (Show_Token[i] == "true")
            Game.Show_Lvl_Thumb[++Game.Total_Show_Lvl] = level;
    }
}

} // namespace plimbury
