brevanton_test(signature_registers_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegisterFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/ReportSignaturesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(signature_registers_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
