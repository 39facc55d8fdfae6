/*
 * Forwards the request to the query window and returns its answer.
 */
#include "queries/Triagemconsultasapl.h"

#include "queries/TFrConsultaApl.h"

QString SelecionaInscricaoContribOs() { return FrConsultaAplJanela().SelecionaContribOs(); }
