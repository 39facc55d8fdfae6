brevanton_test(efd_tests LABEL imports-sintegra
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EfdStoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SintegraImportFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(efd_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
