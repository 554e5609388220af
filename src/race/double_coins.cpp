/*
 * Forwards the call to the ad access point when one is set.
 */
#include "race/double_coins.h"

#include "ads/assign_ad_ids_qv.h"

void DoubleCoins() {
    if (AssignAdIds_QV::instance) {
        AssignAdIds_QV::instance->CallRewardedVideo();
    }
}
