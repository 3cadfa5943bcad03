// The café's customer panel ("customercanvas"): a satisfaction bar for each story character, a
// button to each character's detail panel (its story page), and the panel's opening and closing.
// The bars and the early chapter marks come from the roster's save file, never from the live
// café floor, so they show the state of the last save.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

class CustomerNavigator : public engine::Component {
  public:
    void onCreate() override;

    void activate();
    void detailed(std::string view);
    void disableView(std::string view);
    void LoadChara();
    void LoadSetting();
    void playSound();

    // Early chapter buttons of Evan and Momo: each opens the prototype chat scene once its
    // entry is open.
    void startevan1() { startEarly("evan", 1); }
    void startevan2() { startEarly("evan", 2); }
    void startevan3() { startEarly("evan", 3); }
    void startmomo1();
    void startmomo2() { startEarly("momo", 2); }
    void startmomo3() { startEarly("momo", 3); }

    int sound = 1;
    engine::AudioSource* source = nullptr;
    std::string clipSound;
    float expevan = 0, expmomo = 0, expyuko = 0, expudin = 0, expdona = 0, expstefan = 0,
          exptania = 0, expalan = 0;
    int storyevan = 0, storymomo = 0;

  private:
    float& barOf(const std::string& tag);
    void showBars();
    void openEarlyEntries(const char* tag, int counter);
    // The entry's lock mark, or null when the scene lacks the entry.
    engine::GameObject* earlyLock(const char* tag, int k);
    void startEarly(const char* tag, int k);
};
