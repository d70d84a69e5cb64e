# The event-log row's icon from arbitrary text: as it came (Base64 or not) and
# Base64-encoded, so the picture decoder sees any bytes.
tav_fuzz(fuzz_widgets_event_icon
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_event_icon.cpp
  DEPS widgets
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/widgets_event_icon)
