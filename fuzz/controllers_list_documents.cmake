# The dynamic list and seat controllers on arbitrary list documents from the server.
if(TARGET controllers)
  tav_fuzz(fuzz_controllers_list_documents
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_list_documents.cpp
    DEPS controllers test_support
    SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/controllers_list_documents)
endif()
