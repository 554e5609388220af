// Runs arbitrary sequences of writes, reads, deletes and reopenings against the settings store
// and a plain map of what was written; every read must agree with the map.

#include "temp_store.h"

#include "platform/log/log.h"
#include "platform/settings/settings.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

namespace {

using Value = std::variant<int32_t, float, std::string>;

// Deals out the fuzz input as typed values. Once the input is used up, Byte gives 0, so a last
// operation that is cut short still runs, its number filled up with zeros.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t Byte() { return empty() ? 0 : data_[at_++]; }
    std::string Text() {
        // The remainder keeps a text to 23 bytes at most: a length byte of 30 asks for 6 bytes,
        // and one of 24 for an empty text, so empty keys are tried too.
        const size_t length = std::min<size_t>(Byte() % 24, size_ - std::min(at_, size_));
        std::string text(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        return text;
    }
    template <class T> T Number() {
        T value{};
        uint8_t bytes[sizeof(T)] = {};
        for (uint8_t& b : bytes) {
            b = Byte();
        }
        // Copying raw bytes lets any bit pattern through, so a float can come out as NaN or
        // infinity.
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// NaN is unequal even to itself, so two NaNs need a case of their own to count as a match.
bool Same(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Reads the key through all three typed getters, because a value of one type must be invisible to
// the other two. A key that holds the integer 5 has to give 5, -1.5 and "absent". A null
// `expected` means the key was never written or has been deleted; then all three defaults must
// come back and HasKey must be false.
void Check(const engine::Settings& store, const std::string& key, const Value* expected) {
    const int32_t i = store.GetInt(key, -1);
    const float f = store.GetFloat(key, -1.5f);
    const std::string s = store.GetString(key, "absent");
    const bool ok = expected == nullptr
                        ? (i == -1 && Same(f, -1.5f) && s == "absent" && !store.HasKey(key))
                    : std::holds_alternative<int32_t>(*expected)
                        ? i == std::get<int32_t>(*expected) && Same(f, -1.5f) && s == "absent"
                    : std::holds_alternative<float>(*expected)
                        ? Same(f, std::get<float>(*expected)) && i == -1 && s == "absent"
                        : s == std::get<std::string>(*expected) && i == -1 && Same(f, -1.5f);
    if (!ok) {
        __builtin_trap();
    }
}

} // namespace

// The store under test beside the map that predicts it. `file` has to stay declared before
// `store`, whose initializer uses it.
struct Session {
    std::filesystem::path file = fuzz::FreshStoreFile();
    std::unique_ptr<engine::Settings> store = std::make_unique<engine::Settings>(file);
    std::map<std::string, Value> model;

    template <class T> void Write(const std::string& key, const T& value) {
        // The map keeps one value per key whatever its type, so a float written over an integer
        // must also hide the integer in the store.
        model[key] = value;
        if constexpr (std::is_same_v<T, int32_t>) {
            store->SetInt(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            store->SetFloat(key, value);
        } else {
            store->SetString(key, value);
        }
    }
    void Read(const std::string& key) const {
        const auto it = model.find(key);
        Check(*store, key, it == model.end() ? nullptr : &it->second);
    }
    void Reopen() {
        // The old store is closed first; assigning directly would open the second one on the same
        // file while the first was still open.
        store.reset();
        store = std::make_unique<engine::Settings>(file);
    }
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    Session session;
    Reader in(data, size);
    while (!in.empty()) {
        // Values 5 and 6 both read, so a byte of 12 (12 % 7 = 5) is a read. Each turn uses up at
        // least this byte, which ends the loop.
        const uint8_t op = in.Byte() % 7;
        const std::string key = in.Text();
        if (op == 0) {
            session.Write(key, in.Number<int32_t>());
        } else if (op == 1) {
            session.Write(key, in.Number<float>());
        } else if (op == 2) {
            session.Write(key, in.Text());
        } else if (op == 3) {
            session.store->DeleteAll();
            session.model.clear();
        } else if (op == 4) {
            session.Reopen(); // what was written survives closing the store
        } else {
            session.Read(key);
        }
    }
    // Checks the final value of each key still in the map, including keys that the input wrote but
    // never read.
    for (const auto& entry : session.model) {
        session.Read(entry.first);
    }
    return 0;
}
