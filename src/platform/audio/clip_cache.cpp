/*
 * Turns a map of sample lists into one string of bytes and back. The layout is the magic, a 32-bit
 * clip count, then for each clip a 64-bit hash, a 32-bit sample count and the samples, and last a
 * 64-bit hash of all the bytes before it. Numbers are stored as they lie in memory, so
 * WriteClipCache and Parse must agree on the type and order of each one.
 */
#include "platform/audio/clip_cache.h"

#include "platform/core/hash.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

// Raised whenever the layout below changes.
constexpr std::string_view kMagic = "VLMCLIP1";

// The width written is that of T, so callers cast sizes to uint32_t to match what Parse takes.
template <class T> void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads forward through the bytes; every read past the end fails.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    template <class T> bool Take(T& value) {
        if (bytes_.size() - at_ < sizeof value) {
            return false;
        }
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool TakeSamples(size_t count, std::vector<int16_t>& samples) {
        // Dividing avoids the overflow that multiplying a huge count could cause, and the check
        // comes before the resize. With 10 bytes left, 5 samples pass and 6 fail.
        if ((bytes_.size() - at_) / sizeof(int16_t) < count) {
            return false;
        }
        samples.resize(count);
        std::memcpy(samples.data(), bytes_.data() + at_, count * sizeof(int16_t));
        at_ += count * sizeof(int16_t);
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

std::optional<ClipCache> Parse(std::string_view bytes) {
    // The size check also keeps the subtraction below from wrapping around.
    if (bytes.size() < kMagic.size() + sizeof(uint64_t) || !bytes.starts_with(kMagic)) {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof(uint64_t));
    uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + body.size(), sizeof stored);
    if (stored != HashBytes(body.data(), body.size())) {
        return std::nullopt;
    }
    Reader reader(body.substr(kMagic.size()));
    uint32_t count = 0;
    if (!reader.Take(count)) {
        return std::nullopt;
    }
    ClipCache cache;
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t hash = 0;
        uint32_t frames = 0;
        // The order matters: cache[hash] is reached only after the hash has been read.
        if (!reader.Take(hash) || !reader.Take(frames) ||
            !reader.TakeSamples(frames, cache[hash])) {
            return std::nullopt;
        }
    }
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    return cache;
}

} // namespace

std::optional<ClipCache> ReadClipCache(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return ClipCache{};
    }
    // In one read: the file is megabytes, too many to take a character at a time.
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure; it is clamped here so that it does not become a huge size, and
    // refused just below.
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(size, 0)), '\0');
    if (size < 0 || !in.seekg(0) ||
        !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return Parse(bytes);
}

bool WriteClipCache(const std::filesystem::path& file, const ClipCache& cache) {
    std::string out(kMagic);
    Put(out, static_cast<uint32_t>(cache.size()));
    for (const auto& [hash, samples] : cache) {
        Put(out, hash);
        Put(out, static_cast<uint32_t>(samples.size()));
        out.append(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t));
    }
    // The hash is computed before Put appends it, so it covers the same bytes that Parse checks.
    Put(out, HashBytes(out.data(), out.size()));
    std::filesystem::path part = file;
    part += ".part";
    {
        // The inner block closes the stream before the rename, since Windows may refuse to move an
        // open file.
        std::ofstream stream(part, std::ios::binary | std::ios::trunc);
        if (!stream.write(out.data(), static_cast<std::streamsize>(out.size())) ||
            !stream.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
        return false;
    }
    return true;
}

} // namespace engine
