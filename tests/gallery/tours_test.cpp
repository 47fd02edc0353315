/*
 * Takes each tour in each language as a test of its own, which passes when the tour comes back
 * with nothing to report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "gallery/tour.h"
#include "platform/text.h"

namespace {

using Gallery = testing::TestWithParam<std::tuple<std::string, std::string>>;

TEST_P(Gallery, ShowsNothingBroken) {
  const auto& [tour, language] = GetParam();
  EXPECT_THAT(Tour::Take(tour, language, {}), testing::IsEmpty());
}

std::string VisitName(const testing::TestParamInfo<Gallery::ParamType>& info) {
  const auto& [tour, language] = info.param;
  // Test names allow no hyphen, so a tour called shop in pt-BR would become shop_pt_BR.
  return tour + "_" + platform::Replace(language, "-", "_");
}

INSTANTIATE_TEST_SUITE_P(Tours, Gallery,
                         testing::Combine(testing::ValuesIn(Tour::Names()), testing::ValuesIn(Tour::Languages())),
                         VisitName);

}  // namespace
