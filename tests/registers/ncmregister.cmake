brevanton_test(ncm_register_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegisterFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/NcmRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(ncm_register_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
