// The café-floor controller on "Main Camera": the guests of the café model's roster on the seats
// of its seat table, their pictures and the per-seat balloons, plates and reaction balloons.
// Its parts live in files of their own that share this class:
//   character_script.cpp   creation, the frame, settings, the diagnostic label
//   character_roster.cpp   the roster's rows and their save, the story cells
//   character_seating.cpp  seating customers, the door's question "is anyone walking?"
//   character_arrivals.cpp the arrival and customer-limit sequences, offline arrivals, rush hour
//   character_walking.cpp  walking in and out along the routes, the leave queue
//   character_orders.cpp   orders, serving, eating and payment
//   character_story.cpp    story levels, chapter balloons and the chapter start
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cafe/guest.h"
#include "cafe/roster.h"
#include "cafe/seat_table.h"
#include "engine/component.h"
#include "engine/widgets.h"

class SlidingScript;

class CharacterScript : public engine::Component {
  public:
    // A guest's pictures, by their place in characterGO.
    enum Picture : int { kWalkFront = 0, kWalkBack = 1, kSeatedFront = 2, kSeatedBack = 3 };
    static constexpr int kPictures = 4;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    // The roster's rows (the café model's) and their save "/charasave.save".
    cafe::Roster& roster() const;
    void LoadChara();
    void SaveChara();
    // The chapter counter of a roster row (4 for Evan ... 11 for Alan).
    int getStory(int characterdefaultindex) const;
    // Set the first or second unlock flag of every row whose walk-front name holds the key;
    // the flag reaches the file with the next save.
    void setUnlock1(std::string nameunlock1);
    void setUnlock2(std::string nameunlock2);

    // Seats the customer whose walk-front picture is `charaname`; `preloaded` is 1 for a
    // customer seated without walking (after a restart).
    void activateSitCharacter(std::string charaname, int preloaded);
    // How many movements go on: 1 if someone walks in, plus 1 while anyone waits to walk out.
    int checkcustomercondition() const;

    // Arrivals and walking routes (character_arrivals.cpp, character_walking.cpp).
    void CharacterIn();
    void MaxiCustomer();
    void addingCharacterOut(std::string charsit1, std::string charsit2, int charaselect,
                            int chairselect);
    void activaterushhour();

    // Orders, serving, eating and payment (character_orders.cpp).
    void ActivatingOrderBaloon(int sitposition, int characterposition, int repetition);
    // A tap on the balloon of a seat.
    void GiveFood(int seat);
    // The chapter start card's "Read now": the chapter of the guest at `seat` opens, if its
    // balloon still offers one.
    void readChapter(int seat);
    void Eatthefood(int sitposition1, int characterposition1, int repetition1);
    void ActivatingPayButton(int chairposition, int characterposition);
    void activateReactBaloon(int i);
    void hideReactBaloon(int i);
    std::vector<engine::GameObject*> getActiveBaloon() const;
    void playSound();
    void showPayment(int seat, int bill);

    // Story unlocks from service (character_story.cpp).
    void ActivatingConvButton(int chairposition, int characterposition);
    void LoadYourAsyncScene(std::string lang, int story, std::string character);

    // Arrivals and walking routes: the working state (character_arrivals.cpp,
    // character_walking.cpp). The waits are seconds; rush hour shortens them all.
    int firstcharacterIn = 0;  // first waits completed: the first arrival waits longer
    int rushhour = 0;          // 1 while rush hour runs
    int delayrush = 10;        // between arrival attempts
    int delayeat = 12, delayorder = 7, delayorder1 = 4;
    std::vector<engine::Vec2> routeIn, routeOut;  // the waypoints of the walk in and out
    int posisi = 0, posisiKeluar = 0;             // the waypoint each walker heads for
    int sortingorderin = 0, sortingorderout = 0;  // the walkers' remembered drawing orders
    engine::SequenceId co = 0;                    // the running arrival sequence

    // Reads the effects step and the language.
    void LoadSetting();

    std::array<std::string, cafe::kSeats> chairList;
    // The four pictures of each roster row, in the order walk front, walk back, seated front,
    // seated back.
    std::array<std::array<engine::GameObject*, kPictures>, cafe::kGuests> characterGO{};
    // Per seat: the balloon (child 0 shows the request), the plate, the reaction balloon.
    std::vector<engine::GameObject*> baloonList, foodEatList, baloonreact;

    engine::GameObject* mainCamera = nullptr;
    engine::GameObject* notifCanvas = nullptr;
    engine::Text* debugtext = nullptr;
    engine::AudioSource* audioSource = nullptr;  // the camera's third source, the slide clip
    std::string clipSound;

    // Who walks now ("none" when nobody), and the customers waiting to walk out: seated-front
    // name, seated-back name, roster row, seat; the head is index 0.
    std::string charactergoingin = "none";
    std::string charactergoingout = "none";
    std::vector<std::string> charsitL1, charsitL2;
    std::vector<int> charsitselectL, chairselectL;

    float speed = 1.5f, speedout = 1.5f;
    int maximalchar = cafe::kGuests;
    int sound = 1;
    int lang = 1;

  private:
    SlidingScript* door_ = nullptr;  // opened for every guest who walks in or out
    void findPictures();
    void findSeatObjects();
    void takeSlideSound();
    cafe::Guest& guest(int row) const { return roster()[row]; }
    int rowOfWalkFront(const std::string& name) const;
    void reseatActiveRows();
    void reseat(int row);
    void setPictureOrders(int row, int seat);
    void show(int row, Picture picture, bool shown);
    engine::GameObject* picture(int row, Picture which) const { return characterGO[row][which]; }
    void updateDebugText();

    // Arrivals and walking routes (character_arrivals.cpp, character_walking.cpp,
    // character_seating.cpp).
    void offlineArrivals();
    int chooseArrival(bool offline);
    bool roomForOneMore(bool offline) const;
    int pickCustomer(bool preferStory);
    std::vector<int> freeSeats() const;
    int seatsPresent() const;
    void startWalkIn(int row, int seat);
    void walkIn();
    void walkOut();
    void startLeaver();
    void clearLeaver();
    void popLeaver();
    void endOfRush();

    // Story unlocks (character_story.cpp): the chapter check when a story character has eaten
    // everything, and the chapter start when its "conv" balloon is tapped.
    void chapterCheck(int seat, int row);
    void announceChapter(int row);
    // A tap on a chapter balloon: the start card, or (in a café without one) the chapter.
    void offerChapter(int seat, int row);
    void startChapter(int seat, int row);

    // Orders, serving, eating and payment (character_orders.cpp).
    int rowAtSeat(int seat) const;
    bool seatedAt(int row, int seat) const;
    void afterForSeat(int seat, double seconds, std::function<void()> step);
    void orderNow(int seat, int row);
    void serve(int seat, int row, const std::string& food);
    void pay(int seat, int row);
    void addSatisfaction(int row);
    int billOf(int row) const;
    void setSeatedSpeed(int row, float animationSpeed);
    void showBaloon(int seat, const std::string& request);
    void hideBaloon(int seat);
    // Per seat: its one pending order, eating or pay step, and its reaction balloon's hiding.
    std::array<engine::SequenceId, cafe::kSeats> seatStep_{}, reactStep_{};
    std::string debugBuffer_;  // the debug text being built, kept for its room
};
