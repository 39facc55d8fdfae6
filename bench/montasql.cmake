brevanton_bench(montasql_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/montasql_bench.cpp LIBS queries_builder)
