/*
 * Builds the ordered list of versioned database objects and gives procedures and triggers one
 * common way to be read. Each procedure entry points to its program-held record instead of copying
 * it, so running an entry's monta refills that record and the accessors then return the new text.
 */
#include "db/audit/RegistroObjetosAud.h"

// The accessors take the procedure record when there is one and otherwise read the trigger record
// unchecked, so an entry needs one of the two pointers set before any of them is called.
const QString& ObjetoVersionadoAud::Nome() const { return proced ? proced->Nome : trigger->NomeTrigger; }
const QString& ObjetoVersionadoAud::Versao() const { return proced ? proced->Versao : trigger->Versao; }
const QString& ObjetoVersionadoAud::NomeParam() const { return proced ? proced->NomeParam : trigger->NomeParam; }
const QStringList& ObjetoVersionadoAud::Comando() const { return proced ? proced->Comando : trigger->Comando; }
// Joins whatever the record holds at the moment, so monta has to run first for a current text.
QString ObjetoVersionadoAud::TextoComando() const { return JuntaLinhasComando(Comando()); }

namespace {

const QString SepCurto = QStringLiteral(" \n");
const QString SepLongo = QStringLiteral(" \n\n");

// The entry keeps the address of p, which must outlive it, but copies the message name now; a
// later change to the record's name would not reach nomeNaMensagem.
ObjetoVersionadoAud Proc(const char* verif, TInfCmdSqlProced& p, std::function<void()> monta,
                         bool nomeProcedure = false, const QString& sep = SepLongo) {
    ObjetoVersionadoAud o;
    o.verificacao = QString::fromLatin1(verif);
    o.tipo = TipoObjetoAud::Procedure;
    o.proced = &p;
    o.monta = std::move(monta);
    o.nomeNaMensagem = nomeProcedure ? p.Nome : p.NomeParam;
    o.separador = sep;
    return o;
}

}  // namespace

std::vector<ObjetoVersionadoAud> ObjetosVersionados() {
    std::vector<ObjetoVersionadoAud> r = TriggersVersionadosAud();
    // Here the error message names the procedure rather than its parameter, and a single line
    // break precedes the cause; entries that leave out both arguments get the parameter name and a
    // blank line.
    r.push_back(Proc("VerifResAntParcial", CmdSqlResumoAntParc, PreencheDadosResAntecParcial, true, SepCurto));
    r.push_back(Proc("VerifDaesAntParcial", CmdSqlDaesAntec, PreencheDadosDaesAntec));
    r.push_back(Proc("VerifNotasEnt", CmdSqlAudNotasEntradas, MontaAudNotasEntradas, true, QStringLiteral(" \n\n  ")));
    r.push_back(Proc("VerifItensEnt", CmdSqlAudItensEntradas, MontaAudItensEntradas));
    r.push_back(Proc("VerifItensEntBcAntec", CmdSqlAudItensEntAntec, MontaAudItensEntAntec));
    r.push_back(Proc("VerifAntecTotal", CmdSqlAntecTotal, PreencheDadosAntecTotal, false, SepCurto));
    r.push_back(Proc("VerifAntecParcial", CmdSqlAntecParcial, PreencheDadosAntecParcial));
    r.push_back(Proc("VerifAntecParcial_2", CmdSqlAntecParcial2, PreencheDadosAntecParcial_2));
    r.push_back(Proc("VerifCaixaMod1", CmdSqlAudCaixaM1, MontaAudCaixaM1));
    r.push_back(Proc("VerifCaixaMod2", CmdSqlAudCaixaM2, MontaAudCaixaM2));
    r.push_back(Proc("VerifCaixaMod3", CmdSqlAudCaixaM3, MontaAudCaixaM3));
    // The yearly totals of model 3 are queried by the cash screens, so the
    // program installs them too.
    r.push_back(Proc("VerifTotCaixaMod3", CmdSqlAudViewTotCaixaM3, MontaAudViewTotCaixaM3));
    r.push_back(Proc("VerifApuraIcms", CmdSqlAudApuIcms, TextoProcedAudApuIcms));
    r.push_back(Proc("VerifItensParaAntec", CmdSqlItensParaAntec, PreencheDadosItensParaAntec));
    return r;
}
