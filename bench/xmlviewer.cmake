brevanton_bench(xmlviewer_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xmlviewer_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
