/*
 * Builds a silent WAV file of a chosen length in the running test's temporary folder, for tests
 * that need real audio input.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "support/test_support.h"

namespace test {

/// Writes a WAV file of so many seconds of silence, and gives its path.
inline std::filesystem::path SilentWav(uint32_t seconds) {
  constexpr uint32_t kRate = 8000;
  constexpr uint32_t kPlainMono = 0x00010001;
  constexpr uint32_t kOneByteSamples = 0x00080001;
  const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
  // Each packed word holds two 16-bit fields, low half first: format 1 and one channel, then one
  // byte per frame and 8 bits. Such samples are unsigned, so silence is 0x80.
  const std::string body = "WAVEfmt " + word(16) + word(kPlainMono) + word(kRate) + word(kRate) +
                           word(kOneByteSamples) + "data" + word(kRate * seconds) +
                           std::string(kRate * seconds, '\x80');
  const auto file = TempFolder() / (std::to_string(seconds) + ".wav");
  platform::WriteFile(file, "RIFF" + word(body.size()) + body);
  return file;
}

}  // namespace test
