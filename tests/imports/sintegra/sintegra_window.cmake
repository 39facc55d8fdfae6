brevanton_test(sintegra_window_tests LABEL imports-sintegra
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SintegraWindowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SintegraImportFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(sintegra_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
