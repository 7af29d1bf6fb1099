/*
 * Gathers the createScene functions of ten views in one table without calling them, so no scene is
 * built here. The entries carry no key, so position alone tells them apart: cow is 0, horse is 1
 * and crocodile is 9.
 */
#include "levels/Levels.h"

#include "levels/bee/Honey_View_1.h"
#include "levels/cat_kitchen/CatKitchen_Cleanup_View.h"
#include "levels/cow/Cow_Cleanning_View.h"
#include "levels/crocodile/Crocodile_View_1.h"
#include "levels/dog/DogCleanup_View.h"
#include "levels/hen/Hen_Cleanup_View.h"
#include "levels/horse/Horse_View_1.h"
#include "levels/lion/LionCleanup_View.h"
#include "levels/pig/Pig_Cleanup_View.h"
#include "levels/sheep/Sheep_Cleanup_View.h"

namespace plimbury {

First_View_Table First_Views()
{
    return {
        Cow_Cleanning_View::createScene, Horse_View_1::createScene,     Pig_Cleanup_View::createScene,
        Honey_View_1::createScene,       DogCleanup_View::createScene,  Sheep_Cleanup_View::createScene,
        Hen_Cleanup_View::createScene,   LionCleanup_View::createScene, CatKitchen_Cleanup_View::createScene,
        Crocodile_View_1::createScene,
    };
}

} // namespace plimbury
