// libFuzzer target on the save reader: any bytes go through the generic reader and through the
// typed decoder of every save record. Whatever decodes is written back, read again and written a
// second time; the two writes must give the same bytes, and the typed record must survive the
// trip unchanged. Built and run by scripts/proofs/fuzz-save-reader.sh.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "state/nrbf/records.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void require(bool ok) {
    if (!ok) std::abort();
}

void genericRoundTrip(std::span<const std::uint8_t> input) {
    const auto record = nrbf::read(input);
    if (!record) return;
    const Bytes first = nrbf::write(*record);
    const auto again = nrbf::read(first);
    require(again.has_value());
    require(nrbf::write(*again) == first);
}

template <nrbf::SaveRecord R>
void typedRoundTrip(std::span<const std::uint8_t> input) {
    const auto record = nrbf::decode<R>(input);
    if (!record) return;
    const Bytes first = nrbf::encode(*record);
    const auto again = nrbf::decode<R>(first);
    require(again.has_value() && *again == *record);
    require(nrbf::encode(*again) == first);
}

template <nrbf::SaveRecord... Rs>
void everyRecord(std::span<const std::uint8_t> input) {
    (typedRoundTrip<Rs>(input), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    genericRoundTrip(input);
    everyRecord<nrbf::MainSettingSave, nrbf::SaveChara, nrbf::SaveCoin, nrbf::ExpSave,
                nrbf::SaveStamina, nrbf::SaveQueueFood, nrbf::SaveFood, nrbf::SaveFoodExp,
                nrbf::SaveUpgrades, nrbf::SaveDelivery, nrbf::SaveDot, nrbf::SaveItemPurchased,
                nrbf::SavePremCoin>(input);
    return 0;
}
