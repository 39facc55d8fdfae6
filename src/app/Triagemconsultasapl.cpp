/*
 * Asks the window that FrConsultaAplJanela() supplies and returns its text.
 */
#include "app/Triagemconsultasapl.h"

#include "app/TFrConsultaApl.h"

QString SelecionaInscricaoContribOs() { return FrConsultaAplJanela().SelecionaContribOs(); }
