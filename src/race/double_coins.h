#pragma once

// The win panel's double-coins button: asks the ad access point for a rewarded video, and
// asks nothing while there is no access point.

void DoubleCoins();
