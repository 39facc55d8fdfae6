# Every line box of the register windows bound to a stored text column,
# against the column's width in the catalogue.
brevanton_test(bound_box_width_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BoundBoxWidthTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(bound_box_width_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../db/query ${CMAKE_CURRENT_LIST_DIR}/../calc/anticipation)
