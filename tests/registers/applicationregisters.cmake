brevanton_test(application_registers_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegisterFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/TaxpayerRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServiceOrderRegisterTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MunicipalityRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LooseSignaturesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/GridLayoutsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegisterPickersTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AplRegisterFileWaitTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AplRegisterExportsComeBackTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(application_registers_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
