// Query operations of the application module over the audited companies,
// their establishments, exercises and activities, the deletion checks of
// their registers and the audit groups. Every operation runs in the module's
// query frame: keys enter the SQL only as checked whole numbers, an order
// text from a window only as a list of columns, and a failure gives its pair
// back before it is reported in the form the operation names.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"
#include "records/TInfServico.h"

#include <QDate>

using consulta::InteiroSql;
using consulta::Selecao;
using namespace Geralbrevanton;
using namespace aplformas;

int Tdmarquivosapl::ProximoCodigo(const QString& tabela) { return Rotinasfirebird::ProximoCodigo(proc(), tabela); }

// ============================================ exercises of an establishment

ui::DataSource* Tdmarquivosapl::AbreCsExercicios(const QString& codEstab) {
    return Consulta(consulta::OperacaoR(QStringLiteral("erro rotina Tdmarquivosapl::AbreCsExercicios:\n")),
                    [&](QStringList& l) {
                        // ANO is worked out from the start date alone, so an exercise running from
                        // 2019-07-01 to 2020-06-30 is listed under 2019. A row without a start
                        // date gives a null ANO.
                        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODESTAB"),
                                    QStringLiteral("A.DESCRICAO"),
                                    QStringLiteral("EXTRACT( YEAR FROM A.DATA_INICIO ) ANO"),
                                    QStringLiteral("A.DATA_INICIO"), QStringLiteral("A.DATA_FINAL")});
                        l << Tabela(AUD_03_PERIODO, "A");
                        l << QStringLiteral("WHERE A.CODESTAB = ") + InteiroSql(codEstab);
                        l << QStringLiteral("ORDER BY A.DATA_INICIO");
                    });
}

// Gives the span covered by all exercises of the establishment held in servico.Estab, not of one
// passed in, so that establishment must be set before the call. The start comes from the first row
// and the end from a scan of every row.
TDataPeriodo Tdmarquivosapl::ObtemPeriodoEstab() {
    TDataPeriodo periodo;
    Leitura(consulta::OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivosapl::ObtemPeriodoEstab:"),
                                QStringLiteral("erro rotina Tdmarquivosapl::ObtemPeriodoEstab:")),
            [&](QStringList& l) {
                // The select list stops before the FROM, because the text that Tabela returns
                // brings it along.
                l << QStringLiteral("SELECT * ") + Tabela(AUD_03_PERIODO);
                l << QStringLiteral("WHERE CODESTAB = ") + InteiroSql(servico.Estab.CODIGO);
                // The reader takes DataInicio from the first row alone, so this order is what
                // makes it the earliest start.
                l << QStringLiteral("ORDER BY DATA_INICIO");
            },
            [&](fb::Query& q) {
                // With no exercise there is no row to read, and the caller gets the period just as
                // TDataPeriodo constructs it.
                if (q.Eof()) return;
                periodo.DataInicio = q.FieldByName(QStringLiteral("DATA_INICIO")).AsString();
                // A default QDate is invalid and stands for "no end date seen yet".
                QDate ultima;
                // The latest end need not be in the last row. With one exercise from 2018-01-01 to
                // 2020-12-31 and another from 2019-01-01 to 2019-12-31, the last row ends in 2019
                // but DataFinal must come from the first one.
                for (; !q.Eof(); q.Next()) {
                    const fb::Field f = q.FieldByName(QStringLiteral("DATA_FINAL"));
                    // An exercise without an end date does not extend the period. If none has one,
                    // DataFinal is never assigned.
                    if (f.IsNull()) continue;
                    const QDate d = f.AsDate();
                    // The comparison is made on dates, because their text need not sort in time
                    // order. The text kept in DataFinal is that of the same row, and on equal
                    // dates the first row met stays.
                    if (!ultima.isValid() || d > ultima) {
                        ultima = d;
                        periodo.DataFinal = f.AsString();
                    }
                }
            });
    return periodo;
}

// Gives one year per exercise in order of start date, without removing repeats: two exercises
// begun in 2020 after one begun in 2019 give "2019, 2020, 2020". Without exercises the text is
// empty.
QString Tdmarquivosapl::StringAnosEstab() {
    QStringList anos;
    Leitura(consulta::OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivosapl::StringAnosEstab:"),
                                QStringLiteral("erro rotina Tdmarquivosapl::StringAnosEstab:")),
            [&](QStringList& l) {
                l << QStringLiteral("SELECT EXTRACT( YEAR FROM DATA_INICIO ) ANO");
                l << Tabela(AUD_03_PERIODO);
                l << QStringLiteral("WHERE CODESTAB = ") + InteiroSql(servico.Estab.CODIGO);
                l << QStringLiteral("ORDER BY DATA_INICIO");
            },
            [&](fb::Query& q) {
                for (; !q.Eof(); q.Next()) {
                    const fb::Field ano = q.FieldByName(QStringLiteral("ANO"));
                    // An exercise without a start date has no year: the date
                    // routine reports it and it stands as -1.
                    anos << (ano.IsNull() ? QString::number(consulta::AnoDaDataAvisa(QString())) : ano.AsString());
                }
            });
    return anos.join(QStringLiteral(", "));
}

// ============================================================ deletion checks

int Tdmarquivosapl::TesteApl(const char* metodo, const std::function<void(QStringList&)>& monta, bool conta) {
    // With conta the answer is the number in the first column of the first row, so the SQL must
    // select a count. Without it the answer is 1 or 0 for whether a row came back, and ten
    // dependent rows still give 1.
    int r = 0;
    Leitura(consulta::OperacaoR(FormaA(metodo)), monta, [&](fb::Query& q) {
        if (conta)
            r = q.Eof() ? 0 : q.Fields(0).AsInteger();
        else
            r = q.Eof() ? 0 : 1;
    });
    return r;
}

// Gives 1 for one establishment or for many. MotivoNaoExcluirEmpresa compares the result with 1,
// so this must stay a yes/no answer and not become a count.
int Tdmarquivosapl::EmpresaTemEstab(const QString& codEmpresa) {
    return TesteApl(
        "EmpresaTemEstab",
        [&](QStringList& l) {
            l << QStringLiteral("SELECT CODIGO ") + Tabela(AUD_02_ESTAB);
            l << QStringLiteral("WHERE CODEMPRESA = ") + InteiroSql(codEmpresa);
        },
        false);
}

// The key is an establishment's, whatever the method's name suggests: it is compared with
// CODESTAB, and a company's key would look up the wrong rows.
int Tdmarquivosapl::EmpresaTemExerc(const QString& codEstab) {
    return TesteApl(
        "EmpresaTemExerc",
        [&](QStringList& l) {
            l << QStringLiteral("SELECT CODIGO ") + Tabela(AUD_03_PERIODO);
            l << QStringLiteral("WHERE CODESTAB = ") + InteiroSql(codEstab);
        },
        false);
}

// No filter is set, so the answer is about the whole register: 1 as soon as it holds any
// municipality, 0 when it is empty.
int Tdmarquivosapl::AaTemMunicipios() {
    return TesteApl(
        "AaTemMunicipios", [&](QStringList& l) { l << QStringLiteral("SELECT CODIGO ") + Tabela(AA_010CAD_MUNIC); },
        false);
}

// Asks TesteApl for the count itself, so a group with three subgroups gives 3, where the checks
// above would give 1.
int Tdmarquivosapl::AaQtdeIntimaDocSubGrupo(const QString& codGrupo) {
    return TesteApl(
        "AaQtdeIntimaDocSubGrupo",
        [&](QStringList& l) {
            l << QStringLiteral("SELECT COUNT(*) ") + Tabela(AA_INTIMA_DOC02_SUBGR);
            l << QStringLiteral("WHERE CODIGO_GRUPO = ") + InteiroSql(codGrupo);
        },
        true);
}

// The result is a reason code: 0 when no establishment was found, 1 when establishments still hang
// on the company. Only that next level is looked at; the exercises are left to the check of each
// establishment.
int Tdmarquivosapl::MotivoNaoExcluirEmpresa(const QString& codEmpresa) {
    return EmpresaTemEstab(codEmpresa) == 1 ? 1 : 0;
}

// Works one level below the company's check: 1 means that exercises still refer to the
// establishment.
int Tdmarquivosapl::MotivoNaoExcluirEstab(const QString& codEstab) { return EmpresaTemExerc(codEstab) == 1 ? 1 : 0; }

// Exercises, UFs and the NCM rows of MVA items may always be deleted.
int Tdmarquivosapl::MotivoNaoExcluirExercicio(const QString&) { return 0; }
int Tdmarquivosapl::MotivoNaoExcluirUf(const QString&) { return 0; }
int Tdmarquivosapl::MvaItemNcmTemDependentes(const QString&) { return 0; }

// ============================================ audited companies, more listings

ui::DataSource* Tdmarquivosapl::CsAuditExpTxtEstabEmp(const QString& codEmpresa, const QString& ordem) {
    return Consulta(
        consulta::OperacaoMSo(QStringLiteral("erro modulo Tdmarquivosapl::CsAuditExpTxtEstabEmp\n ")),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * ") + Tabela(AUD_02_ESTAB);
            // The filter is set whatever the key holds, so unlike in CsAuditEmpAtivid an empty key
            // does not mean every company.
            l << QStringLiteral("WHERE CODEMPRESA = ") + InteiroSql(codEmpresa);
        },
        ordem);
}

ui::DataSource* Tdmarquivosapl::CsAuditExpTxtExerc(const QString& codEstab, const QString& ordem) {
    return Consulta(
        consulta::OperacaoMSo(QStringLiteral("erro modulo Tdmarquivosapl::CsAuditExpTxtExerc\n ")),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * ") + Tabela(AUD_03_PERIODO);
            l << QStringLiteral("WHERE CODESTAB = ") + InteiroSql(codEstab);
        },
        ordem);
}

ui::DataSource* Tdmarquivosapl::CsAuditEmpAtivid(const QString& codEmpresa, const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(QStringLiteral("erro modulo Tdmarquivosapl::CsAuditEmpAtivid: ")),
        [&](QStringList& l) {
            Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.COD_EMP"), QStringLiteral("A.DESCRICAO"),
                        QStringLiteral("A.CODIGO_CNAE"), QStringLiteral("A.VIGENCIA_INICIO"),
                        QStringLiteral("A.VIGENCIA_FIM"), QStringLiteral("A.CONTROLE"), QStringLiteral("B.NOME"),
                        QStringLiteral("B.INSCRICAO")});
            l << Tabela(AUD_05_EMP_ATIVID, "A");
            l << Junta(AUD_01_EMPRESA, "B");
            l << QStringLiteral("ON B.CODIGO = A.COD_EMP");
            // An empty key leaves the filter out and lists the activities of all companies, which
            // is why each row carries the company's name and the default order goes by it.
            if (!codEmpresa.isEmpty()) l << QStringLiteral("WHERE A.COD_EMP = ") + InteiroSql(codEmpresa);
        },
        ordem, QStringLiteral("ORDER BY B.NOME"));
}

ui::DataSource* Tdmarquivosapl::CsAuditDetEmpresa(const QString& codEmpresa) {
    return Consulta(consulta::OperacaoMSo(QStringLiteral("erro modulo Tdmarquivosapl::CsAuditDetEmpresa\n ")),
                    [&](QStringList& l) {
                        Selecao(l, {QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("FANTASIA"),
                                    QStringLiteral("INSCRICAO")});
                        l << Tabela(AUD_01_EMPRESA);
                        // Without a key this returns the whole company register instead of one
                        // company, in no stated order, so a caller that wants one row must pass a
                        // filled key.
                        if (!codEmpresa.isEmpty()) l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codEmpresa);
                    });
}

bool Tdmarquivosapl::EmpresaCadastrada(const QString& codEmpresa) {
    bool achou = false;
    Leitura(
        FormaB("EmpresaCadastrada"), Trata::S,
        [&](QStringList& l) {
            // AUD_01_EMPRESA is the bare table name here, so the FROM is written out, unlike in
            // the queries that use Tabela.
            l << QStringLiteral("SELECT * FROM ") + AUD_01_EMPRESA;
            l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codEmpresa);
        },
        [&](fb::Query& q) { achou = !q.Eof(); });
    return achou;
}

// ============================================================== audit groups

ui::DataSource* Tdmarquivosapl::AbreGruposAuditorias(const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(FormaC("AbreGruposAuditorias")),
        [&](QStringList& l) { l << QStringLiteral("SELECT * ") + Tabela(AA0400_GRUPOSAUDIT); }, ordem,
        QStringLiteral("ORDER BY CODIGO"));
}

namespace {

// The members of one group with the name of their company in the given
// company register.
void MembrosGrupo(QStringList& l, const QString& codGrupo, const QString& empresas) {
    // Both member listings share this column list, so a window can show either result with the
    // same fields. Whatever register is passed in empresas must have the columns CODIGO and NOME.
    Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("C.NOME"), QStringLiteral("A.COMPLEMENTO"),
                QStringLiteral("B.DESCRICAO"), QStringLiteral("B.OBS"), QStringLiteral("A.COD_GR_AUD"),
                QStringLiteral("A.COD_EMPRE_AUD"), QStringLiteral("A.CONTROLE")});
    l << Tabela(AA0401_GRAUD_EMPRE, "A");
    l << Junta(AA0400_GRUPOSAUDIT, "B");
    l << QStringLiteral("ON B.CODIGO = A.COD_GR_AUD");
    l << Junta(empresas, "C");
    // The member row holds just the company's key, and the same number can stand for different
    // companies in the two registers. The caller's choice of register therefore decides whose name
    // is shown.
    l << QStringLiteral("ON C.CODIGO = A.COD_EMPRE_AUD");
    l << QStringLiteral("WHERE A.COD_GR_AUD = ") + InteiroSql(codGrupo);
}

}  // namespace

// Takes the names from the audited companies' register; AbreGruposAuditEmpresasApl runs the same
// query against AA0390_EMPRESAS.
ui::DataSource* Tdmarquivosapl::AbreGruposAuditEmpresas(const QString& codGrupo, const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(FormaC("AbreGruposAuditEmpresas")),
        [&](QStringList& l) { MembrosGrupo(l, codGrupo, AUD_01_EMPRESA); }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivosapl::AbreGruposAuditEmpresasApl(const QString& codGrupo, const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(FormaC("AbreGruposAuditEmpresasApl")),
        [&](QStringList& l) { MembrosGrupo(l, codGrupo, AA0390_EMPRESAS); }, ordem,
        QStringLiteral("ORDER BY CODIGO"));
}
