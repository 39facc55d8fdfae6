# Every panel of typed boxes with a save of its own in the workbench's
# windows: every way out asks first, and each answer does what it says.
brevanton_test(typed_panel_leave_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaineisDigitadosTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(typed_panel_leave_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../db/query)
