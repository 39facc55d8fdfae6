brevanton_test(zuf_tests LABEL imports-zuf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LinhasZufTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TabelasOrigemZufTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GravadoresZufTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(zuf_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
