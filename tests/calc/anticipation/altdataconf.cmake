# The confirmed entry date window.
brevanton_test(alt_data_conf_tests LABEL calc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AltDataConfNfEntTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(alt_data_conf_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../../db/query ${CMAKE_CURRENT_LIST_DIR})
