#include "levels/Levels.h"

#include "levels/cow/Cow_Cleanning_View.h"

namespace plimbury {

First_View_Table First_Views()
{
    return {
        Cow_Cleanning_View::createScene,
        nullptr, // 2
        nullptr, // 3
        nullptr, // 4
        nullptr, // 5
        nullptr, // 6
        nullptr, // 7
        nullptr, // 8
        nullptr, // 9
        nullptr, // 10
    };
}

} // namespace plimbury
