/*
 * Writes the creation text of three database triggers and lists them for the version check. A
 * trigger object is built on first use; its text routine passes a lambda to MontaTrigger, which
 * empties the object's line list, lets the lambda append header, body and END, and saves the
 * result. TriggersVersionadosAud hands out pointers to the same objects together with the routines
 * that fill them, so the text is there only after monta has run.
 */
#include "db/audit/Criatriggers.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/QueryPool.h"

namespace {

const QString kTabelaDependencias = QStringLiteral("AA_014_DEPEND");

// The statement that marks one dependency stale, over three lines.
void MarcaDesatualizada(QStringList& l, int codigo, const QString& recuo) {
    // CODIGO picks the flag: 1 for distances, 2 for emitters, 3 for product taxation. The closing
    // semicolon belongs to the trigger body; recuo affects the layout alone.
    l << recuo + QStringLiteral("UPDATE ") + kTabelaDependencias;
    l << recuo + QStringLiteral("   SET ESTADO = 0");
    l << recuo + QStringLiteral(" WHERE CODIGO = ") + QString::number(codigo) + QLatin1Char(';');
}

void Cabecalho(QStringList& l, const TInfCmdSqlTrigger& t, const QString& ativacao) {
    l << QStringLiteral("CREATE OR ALTER TRIGGER ") + t.NomeTrigger + QStringLiteral(" FOR ") + t.Tabela;
    l << ativacao;
    l << QStringLiteral("AS");
    l << QStringLiteral("BEGIN");
}

// Builds the text of one trigger with corpo, saves it, and reports a
// failure under the routine's name with the lines built so far.
template <typename Corpo>
void MontaTrigger(TInfCmdSqlTrigger& t, const char* rotina, Corpo corpo) {
    // Comando is emptied first so that a second call replaces the text instead of doubling it.
    // Saving is inside the try as well, so a failed write is reported like a failed build.
    try {
        t.Comando.clear();
        corpo(t.Comando);
        consulta::SalvaTextoSql(t.Comando, Rotinasgerais::PastaTmp(),
                                QStringLiteral("Trigger_") + t.NomeTrigger + QStringLiteral(".txt"));
    } catch (const std::exception& e) {
        const QString texto =
            QStringLiteral("ERRO ROTINA ") + QLatin1String(rotina) + QLatin1Char('\n') + consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(texto, t.Comando);
        throw Rotinasgerais::Erro(texto);
    }
}

const QString kAtivacaoCompleta = QStringLiteral("ACTIVE AFTER INSERT or UPDATE or DELETE POSITION 0");

}  // namespace

TInfCmdSqlTrigger& TriggerDista() {
    static TInfCmdSqlTrigger t(QStringLiteral("3"), Geralbrevanton::AUD_120_DISTA);
    return t;
}

TInfCmdSqlTrigger& TriggerNotaEnt() {
    // Version 3: an address that changes from empty (NULL) to a value, or
    // back, also makes the distances stale.
    static TInfCmdSqlTrigger t(QStringLiteral("3"), Geralbrevanton::AUD_04_EMIT_DESTIN);
    return t;
}

TInfCmdSqlTrigger& TriggerProdTrib() {
    static TInfCmdSqlTrigger t(QStringLiteral("4"), Geralbrevanton::AUD_11_CADPRODTRIB);
    return t;
}

void TextoTriggerDista() {
    TInfCmdSqlTrigger& t = TriggerDista();
    MontaTrigger(t, "TextoTriggerDista", [&t](QStringList& l) {
        Cabecalho(l, t, kAtivacaoCompleta);
        MarcaDesatualizada(l, 1, QStringLiteral("  "));
        l << QStringLiteral("END");
    });
}

void TextoTriggerProdTrib() {
    TInfCmdSqlTrigger& t = TriggerProdTrib();
    MontaTrigger(t, "TextoTriggerProdTrib", [&t](QStringList& l) {
        Cabecalho(l, t, kAtivacaoCompleta);
        MarcaDesatualizada(l, 3, QStringLiteral("  "));
        l << QStringLiteral("END");
    });
}

void TextoTriggerNotaEnt() {
    TInfCmdSqlTrigger& t = TriggerNotaEnt();
    MontaTrigger(t, "TextoTriggerNotaEnt", [&t](QStringList& l) {
        // DELETE is not among the events, so removing a row leaves flag 2 as it is.
        Cabecalho(l, t, QStringLiteral("ACTIVE AFTER INSERT or UPDATE POSITION 0"));
        // An insert has no old row to compare with, so it marks the flag whatever the address
        // holds.
        l << QStringLiteral("  IF (INSERTING) THEN");
        l << QStringLiteral("  BEGIN");
        MarcaDesatualizada(l, 2, QStringLiteral("    "));
        l << QStringLiteral("  END");
        l << QStringLiteral("  ELSE");
        l << QStringLiteral("  BEGIN");
        // IS DISTINCT FROM gives true or false even with NULL on one side, where <> would give
        // NULL and skip the update. An update that changes other columns leaves the flag alone.
        l << QStringLiteral("    IF ((NEW.END_MUNICIPIO IS DISTINCT FROM OLD.END_MUNICIPIO) OR");
        l << QStringLiteral("        (NEW.END_UF IS DISTINCT FROM OLD.END_UF)) THEN");
        l << QStringLiteral("    BEGIN");
        MarcaDesatualizada(l, 2, QStringLiteral("      "));
        l << QStringLiteral("    END");
        l << QStringLiteral("  END");
        l << QStringLiteral("END");
    });
}

std::vector<ObjetoVersionadoAud> TriggersVersionadosAud() {
    auto item = [](TInfCmdSqlTrigger& t, void (*monta)(), const char* verificacao) {
        ObjetoVersionadoAud o;
        o.verificacao = QLatin1String(verificacao);
        o.tipo = TipoObjetoAud::Trigger;
        // The pointer stays valid because the trigger is a function-local static, which lives to
        // the end of the run.
        o.trigger = &t;
        o.monta = monta;
        o.nomeNaMensagem = t.NomeParam;
        o.separador = QStringLiteral(" \n\n ");
        return o;
    };
    std::vector<ObjetoVersionadoAud> r;
    r.push_back(item(TriggerDista(), &TextoTriggerDista, "VerifTiggerDist"));
    r.push_back(item(TriggerNotaEnt(), &TextoTriggerNotaEnt, "VerifTiggerEmitNota"));
    r.push_back(item(TriggerProdTrib(), &TextoTriggerProdTrib, "VerifTiggerCadTribProd"));
    return r;
}
