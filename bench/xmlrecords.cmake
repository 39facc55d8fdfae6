brevanton_bench(xmlrecords_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xmlrecords_bench.cpp LIBS brevanton_core)
