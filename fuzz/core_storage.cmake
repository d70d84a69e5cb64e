# The settings database and the key file from arbitrary bytes: logins, tiles, sealed
# passwords, stored cloud-lookup answers, digests and the saved accounts.
tav_fuzz(fuzz_core_storage
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_storage.cpp
  DEPS core
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/core_storage
  RUNS 5000)
