/*
 * Holds three constant tables of English and Indonesian phrases and hands each out as a span. The
 * arrays have static storage, so a span stays valid for the whole run and can be kept without
 * copying the rows. Each array states its length: with too many rows it does not compile, while
 * with too few the remaining ones become pairs of empty texts, so the number must change together
 * with the rows.
 */
#include "state/phrase_tables.h"

#include <array>

namespace state {

namespace {

// Five names come first, then five descriptions.
constexpr std::array<PhrasePair, 10> kUpgrades = {{
    {"Food Menu", "Menu Makanan"},
    {"Customer Table", "Meja Pelanggan"},
    {"Bar Table", "Meja Bar"},
    {"Coffee Machine", "Mesin Kopi"},
    {"Bread Glass", "Tempat Roti"},
    {"Increasing customers capacity", "Menambah kapasitas pelanggan"},
    {"Increasing ready-to-serve food capacity", "Dapat menampung lebih makanan yang siap saji"},
    {"Customers will order faster", "Pelanggan akan memesan lebih cepat"},
    {"Ara will able to make coffee faster", "Ara dapat menyajikan kopi lebih cepat"},
    {"Ara will able to make bread", "Ara bisa menyajikan menu roti"},
}};

// Two short names, then nine descriptions. "Mahasiswa" is a whole entry and also the first word of
// the last Indonesian text, so the table suits whole-text comparison: a substring pass in table
// order would alter that long text before reaching its own row. Neighbouring literals with no
// comma between them join into one text, as in the last row.
constexpr std::array<PhrasePair, 11> kCharacters = {{
    {"College Student", "Mahasiswa"},
    {"Office Lady", "Wanita Kantoran"},
    {"A street busker who moved from town to town to perform and introduce his music",
     "Pemusik jalanan yang sering berpindah-pindah kota untuk memperkenalkan musiknya"},
    {"A medical student who are busy with many activities outside campus",
     "Mahasiswi kedokteran yang memiliki banyak kegiatan di luar kampus"},
    {"A trendy girl with a very familiar face. Who is she?",
     "Cewek hits sosialita yang wajahnya kelihatan nggak asing. Siapa dia?"},
    {"A highschool teacher from nearby public school. Seems like she love her job so much",
     "Guru SMA Negeri di dekat Marubel. Kelihatannya cukup mencintai pekerjaaanya"},
    {"A freelance photographer with a charismatic smile and good sense of fashion",
     "Fotografer ganteng yang kelihatan modis dan karismatik"},
    {"A college student who have a passion on game developing",
     "Anak kuliahan yang kelihatannya punya passion di dunia game developing"},
    {"A highschool girl from nearby highschool who seems distant",
     "Siswi SMA yang kelihatan pendiam dan dingin"},
    {"Office lady from the office block nearby. Usually going to Marubel around lunch break",
     "Karyawati dari kompleks perkantoran dekat Marubel. Sering terlihat ketika jam makan siang"},
    {"College student nearby. Occasionally can be seen at Marubel to work on college paper or "
     "just spend the time",
     "Mahasiswa dari kampus-kampus sekitar Marubel. Pergi ke kafe untuk mengerjakan tugas kuliah "
     "atau nongkrong"},
}};

// Fifteen of the 23 rows read the same in both languages; the other eight, such as "Donut" and
// "Donat", differ.
constexpr std::array<PhrasePair, 23> kFoodNames = {{
    {"Espresso", "Espresso"},
    {"Ice Tea", "Es teh"},
    {"Americano", "Americano"},
    {"Cappucino", "Cappucino"},
    {"Caffee Latte", "Caffee Latte"},
    {"v60", "v60"},
    {"Vietnam Drip", "Vietnam Drip"},
    {"Cupcake", "Cupcake"},
    {"Donut", "Donat"},
    {"Kue Cubit", "Kue Cubit"},
    {"Pancake", "Pancake"},
    {"Taiyaki", "Taiyaki"},
    {"Croissant", "Croissant"},
    {"Banana Split", "Banana Split"},
    {"Waffle Ice Cream", "Waffle Es Krim"},
    {"French Fries", "Kentang Goreng"},
    {"Hot Dog", "Hot Dog"},
    {"Sandwich", "Sandwich"},
    {"Brown Sugar Tea", "Teh Gula Merah"},
    {"Tea Tarik", "Teh Tarik"},
    {"Hot Chocolate", "Coklat Panas"},
    {"Lychee Tea", "Teh Leci"},
    {"Matcha Latte", "Matcha Latte"},
}};

}  // namespace

std::span<const PhrasePair> upgradePhrases() {
    return kUpgrades;
}
std::span<const PhrasePair> characterPhrases() {
    return kCharacters;
}
std::span<const PhrasePair> foodNamePhrases() {
    return kFoodNames;
}

}  // namespace state
