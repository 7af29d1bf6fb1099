// Level 5, last view: slide the puppy under the flying bones until its bucket holds thirty.
#pragma once

#include "shell/Editing.h"

namespace plimbury {

class DogCleanup_View1 : public Editing {
public:
    enum Steps { Catching, End };

    static ScenePtr createScene() { return sceneOf<DogCleanup_View1>(); }

    DogCleanup_View1();

private:
    void Add_Puppy_With_Bucket();
    void Enter_Effect() override;
    void Animation_Play();
    void Open_Step() override;
    void View_Done() override;

    void onTouchesMoved() override;
    void Spawn_Bone();
    void update(float seconds) override;
    void Genrate_Bone(int rotation);

    Skeleton* Char_Skeleton;
    Sprite* Bucket_Back;

    int Thrown_Count = 0, Caught_Count = 0;
    float Throw_Interval = 2;
};

} // namespace plimbury
