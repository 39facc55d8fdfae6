brevanton_test(seed_list_tests LABEL seed
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CfopListsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MunicipalityListTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ListaMunicipiosSintetica.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SimplesNacionalListsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DocumentTreeStatementsTest.cpp
  LIBS brevanton_seed)
