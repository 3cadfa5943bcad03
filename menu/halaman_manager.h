// The menu and settings controller, on "Main Camera" of the menu and of the café. It starts the
// game from the menu (the first-run decision and the loading sequence), opens and closes the
// options, about and coming-soon panels, opens the privacy page, and holds the settings: the
// language buttons, the settings record it alone writes, and the language re-applied to the
// café when its options panel closes.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

class HalamanManager : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    // Menu and scene flow.
    void CekMulaiPermainan();
    void MulaiPermainan();
    void Option();
    void CloseOption();
    void Option1();
    void CloseOption1();
    void About();
    void CloseAbout();
    void ComingSoon();
    void CloseComingSoon();
    void ComingSoon1();
    void privacypolicy();
    void KembaliKeMenu();
    void KeChat();

    // Settings.
    void initializeSetting();
    void LoadSetting();
    void selectLang(int language);
    void selectSound(int step);
    void selectBgm(int step);
    // Reads the record again (recolouring the language buttons) and gives the language.
    int getLang();
    void SaveSetting();

    int lang = 1;
    int sound = 1;
    int bgm = 1;
    engine::Button* btnIdn = nullptr;
    engine::Button* btnEng = nullptr;
    engine::ColorBlock clrIdn, clrEng;
    // The first-language panel's buttons show the choice the same way.
    engine::Button* btnFirstIdn = nullptr;
    engine::Button* btnFirstEng = nullptr;

    int param = 0;  // 1 once Play was pressed without a roster file: the next Play starts anew
    engine::GameObject* mainCamera = nullptr;
    engine::GameObject* kitchen_canvas = nullptr;
    engine::GameObject* canvas_evan = nullptr;
    engine::GameObject* canvas_momo = nullptr;
    engine::GameObject* canvas_yuko = nullptr;
    engine::GameObject* canvas_udin = nullptr;
    engine::GameObject* canvas_dona = nullptr;
    engine::GameObject* canvas_stefan = nullptr;
    engine::GameObject* canvas_tania = nullptr;
    engine::GameObject* canvas_alan = nullptr;
    engine::GameObject* frontshop = nullptr;

  private:
    void paintLanguageButtons(bool english);
    void translator();
    void playSound();
    void startMusic();
    void showPanel(const char* name);
    void hidePanel(const char* name);
};
