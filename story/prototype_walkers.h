// The small walking figures of the prototype scenes: Momo coming in to talk, Ara pacing behind
// the counter, Dona leaving through the door, and the guest Kireva walking to her table.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

// Momo walks to A; there the speaker that starts her chat grows and her walk animation stops.
// Reaching B turns her back to A; reaching the closing point C puts the door back.
class ScriptMomo : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    engine::Vec3 pointA{0.04f, 1.16f, 0};
    engine::Vec3 pointB{3.45f, 2.39f, 0};
    engine::Vec3 pointC{1.837719f, 1.701696f, 0};
    engine::Vec3 target{};
};

// Ara walks to and fro behind the counter, facing the way she goes.
class ScriptAra : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    engine::Vec3 first{-0.34f, 1.91f, 0};
    engine::Vec3 second{-1.26f, 1.91f, 0};

  private:
    bool towardsFirst_ = true;
    void face();
};

// Dona walks out to the door and is gone.
class ScriptDona : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onUpdate() override;

    engine::Vec3 exitPoint{4.31f, 2.69f, 0};
};

// Kireva walks in by two points and sits down: the walking figure hides and the seated one
// ("kireva_e_1") shows.
class ScriptKireva1 : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onUpdate() override;

    engine::Vec3 firstPoint{2.09f, 1.34f, 0};
    engine::Vec3 seatPoint{1.61f, -0.06f, 0};
    engine::GameObject* seated = nullptr;  // "kireva_e_1"

  private:
    bool pastFirst_ = false;
};
