/*
 * Packs a run into one block of bytes and reads it back with its fields checked against their
 * ranges. The block holds the magic, a format byte, the varint fields, the version text, the poses
 * with their length, and a checksum over all of that. Nothing in the bytes names a field, so
 * packing and parsing must keep the same order. Reading only the info does not decode the poses,
 * so bad pose data shows up only in a full unpack.
 */
#include "race/run_file.h"

#include "race/active_level.h"
#include "race/run_codec.h"
#include "race/varint.h"
#include "state/keys.h"

#include <limits>
#include <string_view>

namespace {

constexpr std::string_view kMagic = "VRUN";
constexpr uint8_t kFormat = 1;
constexpr size_t kChecksumBytes = 4;
// Magic, format byte and checksum: 4 + 1 + 4 = 9 bytes.
constexpr size_t kLeastBytes = kMagic.size() + 1 + kChecksumBytes;
constexpr uint64_t kMostSamples = uint64_t{kRunSamplesPerSecond} * 60 * 60; // an hour
constexpr uint64_t kMostCars = 1000;
constexpr uint64_t kMostUpgrade = 1000;
constexpr uint64_t kMostVersionBytes = 64;

// CRC-32 as zip and PNG have it.
uint32_t Checksum(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xffffffffu;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // Zero minus the low bit is a mask of all ones or all zeros, so the polynomial is
            // applied only when that bit was set, without a branch.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// `poses` points into the caller's bytes and is valid only as long as they are.
struct Parsed {
    RunInfo info;
    std::span<const uint8_t> poses;
};

// Reads the fields in order; the first that is missing or out of its range stops it.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // After one failure, later calls read nothing and give 0, so a caller can read a row of fields
    // and test only the last result.
    bool Number(int32_t& out, uint64_t least, uint64_t most) {
        uint64_t value = 0;
        ok_ = ok_ && TakeVarint(bytes_, at_, value) && value >= least && value <= most;
        // The cast keeps the value only because each caller passes a `most` that fits an int32_t.
        out = ok_ ? static_cast<int32_t>(value) : 0;
        return ok_;
    }
    bool Text(std::string& out, uint64_t most) {
        int32_t size = 0;
        // The length is compared with the bytes left, so a damaged one cannot make the copy run
        // past the end.
        ok_ = ok_ && Number(size, 0, most) && static_cast<size_t>(size) <= bytes_.size() - at_;
        if (ok_) {
            out.assign(reinterpret_cast<const char*>(bytes_.data() + at_),
                       static_cast<size_t>(size));
            at_ += static_cast<size_t>(size);
        }
        return ok_;
    }
    std::span<const uint8_t> Rest() const { return bytes_.subspan(at_); }
    bool ok() const { return ok_; }

private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

// Low byte first on any machine, as PackRun writes it.
uint32_t StoredChecksum(std::span<const uint8_t> bytes) {
    const std::span<const uint8_t> tail = bytes.last(kChecksumBytes);
    return uint32_t{tail[0]} | uint32_t{tail[1]} << 8 | uint32_t{tail[2]} << 16 |
           uint32_t{tail[3]} << 24;
}

std::optional<Parsed> Parse(std::span<const uint8_t> bytes, std::string& problem) {
    // The slices and the magic test below rely on at least this many bytes.
    if (bytes.size() < kLeastBytes) {
        problem = "it is too short";
        return std::nullopt;
    }
    const std::span<const uint8_t> body = bytes.first(bytes.size() - kChecksumBytes);
    // Tested before the contents, so damage is reported as damage and not as a wrong format or a
    // bad field.
    if (Checksum(body) != StoredChecksum(bytes)) {
        problem = "its checksum does not match";
        return std::nullopt;
    }
    if (std::string_view(reinterpret_cast<const char*>(body.data()), kMagic.size()) != kMagic ||
        body[kMagic.size()] != kFormat) {
        problem = "it is not a run of this format";
        return std::nullopt;
    }
    constexpr uint64_t kMost = std::numeric_limits<int32_t>::max();
    Reader read(body.subspan(kMagic.size() + 1));
    Parsed parsed;
    RunInfo& info = parsed.info;
    read.Number(info.track, 1, keys::TrackCount);
    read.Number(info.level, 0, Active_Level::kLevelCount - 1);
    read.Number(info.car, 0, kMostCars);
    for (int32_t& upgrade : info.upgrades) {
        read.Number(upgrade, 0, kMostUpgrade);
    }
    read.Number(info.raceMillis, 1, kMost);
    read.Number(info.sampleCount, 0, kMostSamples);
    // The marks must keep the order 0 <= start <= finish <= count. If an earlier read failed, its
    // field is 0, so these limits are still defined.
    read.Number(info.startSample, 0, static_cast<uint64_t>(info.sampleCount));
    read.Number(info.finishSample, static_cast<uint64_t>(info.startSample),
                static_cast<uint64_t>(info.sampleCount));
    read.Text(info.gameVersion, kMostVersionBytes);
    int32_t poseBytes = 0;
    // An earlier failure carries through to this result. The stated length must equal what
    // remains, so missing and extra pose bytes are both refused.
    if (!read.Number(poseBytes, 0, kMost) || read.Rest().size() != static_cast<size_t>(poseBytes)) {
        problem = "its fields are out of range";
        return std::nullopt;
    }
    parsed.poses = read.Rest();
    return parsed;
}

} // namespace

std::vector<uint8_t> PackRun(const RunInfo& info, std::span<const uint8_t> poseBytes) {
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    out.push_back(kFormat);
    // A negative value becomes a huge unsigned one here, which Parse refuses as out of range.
    auto put = [&out](int32_t value) { PutVarint(out, static_cast<uint64_t>(value)); };
    put(info.track);
    put(info.level);
    put(info.car);
    for (int32_t upgrade : info.upgrades) {
        put(upgrade);
    }
    put(info.raceMillis);
    put(info.sampleCount);
    put(info.startSample);
    put(info.finishSample);
    PutVarint(out, info.gameVersion.size());
    out.insert(out.end(), info.gameVersion.begin(), info.gameVersion.end());
    PutVarint(out, poseBytes.size());
    out.insert(out.end(), poseBytes.begin(), poseBytes.end());
    // Taken before its own bytes are appended, so it covers the same body that Parse checks.
    const uint32_t checksum = Checksum(out);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(checksum >> shift));
    }
    return out;
}

std::optional<RunInfo> ReadRunInfo(std::span<const uint8_t> bytes, std::string& problem) {
    std::optional<Parsed> parsed = Parse(bytes, problem);
    if (!parsed) {
        return std::nullopt;
    }
    return std::move(parsed->info);
}

std::optional<RecordedRun> UnpackRun(std::span<const uint8_t> bytes, std::string& problem) {
    std::optional<Parsed> parsed = Parse(bytes, problem);
    if (!parsed) {
        return std::nullopt;
    }
    // Moving the info out leaves the pose span usable, as it views `bytes` and owns nothing.
    RecordedRun run{std::move(parsed->info), {}};
    if (!DecodePoses(parsed->poses, run.info.sampleCount, run.poses)) {
        problem = "its poses cannot be read";
        return std::nullopt;
    }
    return run;
}
