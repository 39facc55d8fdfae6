# Every register page with a row typed in its edit panel: every way out asks
# first, and each answer does what it says.
brevanton_test(typed_row_leave_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TypedRowLeaveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(typed_row_leave_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../db/query ${CMAKE_CURRENT_LIST_DIR}/../calc/anticipation)
