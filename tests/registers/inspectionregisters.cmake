brevanton_test(inspection_registers_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegisterFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/RegisterFrameTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/InspectionRegistersTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MotiveTransfersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(inspection_registers_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
