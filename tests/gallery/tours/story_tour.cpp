/*
 * Skips the privacy dialog by preference, then photographs each story page as it comes up.
 */
#include "gallery/tour.h"

GALLERY_TOUR(story) {
  tour.SetPref("Key_HaveAcceptPrivacy", true);
  tour.UntilScene("GuideStoryScene");
  for (const std::string page : {"STORY_CROWDED", "STORY_SIGNAL", "STORY_SHIP", "STORY_CAPTAIN", "STORY_MISSION"}) {
    tour.Until("UIGuidStory/" + page);
    tour.Shot(page, 3);
  }
}
