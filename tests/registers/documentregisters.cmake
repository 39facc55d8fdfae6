brevanton_test(document_registers_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegisterFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/DocumentRegistersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(document_registers_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
