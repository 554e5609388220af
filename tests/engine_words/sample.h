// Engine-looking lines for the word check's own test: the game words on lines 3 to 6 are
// named, the engine words on lines 7 and 8 are not.
inline constexpr const char* kMenuControl = "Pause";
enum class Burst { CoinBurst };
// A wheel that rolls a car along.
inline constexpr const char* kFolder = "velmora-racing";
enum class LogLevel { Info }; // tracking a scar, carefully
struct CarefulTrackingRaceway {};
