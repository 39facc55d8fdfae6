// The checks that entry notes and items are complete before the
// anticipation and the NCM grouping run (confirmed entry date, admitted
// credit, converted CFOP) and the CFOP conversion table behind the last one:
// its listing, the pair test and the process-wide conversion list with its
// text file.
//
// The list is read in origin and destination order and replaces the one in
// memory whole, only once every row was read: a lookup never sees half a
// list, and an origin with several destinations always converts to the
// same (the lowest) one, which the load reports.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

#include <map>

using consulta::ErroConsulta;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Parametros;
using consulta::Selecao;
using consulta::TextoDoErro;
using namespace Geralbrevanton;

namespace {

const QString kNotasEntradas = QStringLiteral("FROM AUD_NOTAS_ENTRADAS(1, 1)");
const QString kItensEntradas = QStringLiteral("FROM AUD_ITENS_ENTRADAS(1, 1)");
const QString kArquivoLista = QStringLiteral("ListaConverteCfop.txt");
// The audit parameter that records the ambiguous origins already shown.
const QString kAvisoAmbiguos = QStringLiteral("AVISO_CFOP_CONVERSAO");

}  // namespace

ui::DataSource* Tdmarquivos::AudNotasEntSemDataEntConfim(const QString& ordem) {
    return Consulta(consulta::OperacaoErroRotina("AudNotasEntSemDataEntConfim"), [](QStringList& l) {
        Selecao(l, {QStringLiteral("V_CODIGOESTAB"), QStringLiteral("V_CODIGO"), QStringLiteral("V_DATAEMISSAO"),
                    QStringLiteral("C_DATAENT_ESTIM"), QStringLiteral("V_DATAENT_CONFIRM"), QStringLiteral("V_FORNEC_NOME"),
                    QStringLiteral("V_FORNEC_CNPJ"), QStringLiteral("V_END_UF"), QStringLiteral("V_MODELO"),
                    QStringLiteral("V_SERIE"), QStringLiteral("V_NUMERO"), QStringLiteral("V_VLRTOTNOTA")});
        l << kNotasEntradas;
        l << QStringLiteral("WHERE V_DATAENT_CONFIRM IS NULL");
    }, ordem, QStringLiteral("ORDER BY V_CODIGOESTAB, V_DATAENT_CONFIRM"));
}

bool Tdmarquivos::ExisteAudNotasEntSemDataEntConfim() {
    try {
        ui::DataSource* ds = AudNotasEntSemDataEntConfim(QString());
        fb::Query* q = ds->DataSet();
        q->First();
        const bool existe = !q->Eof();
        FechaQueryGenerico(ds);
        return existe;
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("erro rotina Tdmarquivos::ExisteAudNotasEntSemDataEntConfim: \n") +
                           TextoDoErro(e));
    }
}

ui::DataSource* Tdmarquivos::AudItensEntSemCredAdmitido(bool somenteVazios, const QString& ordem) {
    return Consulta(consulta::OperacaoErroRotina("AudItensEntSemCredAdmitido"), [somenteVazios](QStringList& l) {
        Selecao(l, {QStringLiteral("V_CFOP"), QStringLiteral("V_CFOP_ORIGEM"), QStringLiteral("V_CREDICMS_VLR"),
                    QStringLiteral("V_VLRCRED_ADMITIDO"), QStringLiteral("C_DATAENT_ESTIM"),
                    QStringLiteral("V_DATAENT_CONFIRM"), QStringLiteral("V_CODPRODSERV"), QStringLiteral("V_DESCRICAO"),
                    QStringLiteral("V_CODIGONOTA"), QStringLiteral("V_DATAEMISSAO"), QStringLiteral("V_TEMPO_PERCURSO"),
                    QStringLiteral("V_NCM"), QStringLiteral("V_COD_MVA"), QStringLiteral("V_MVA"), QStringLiteral("V_CST"),
                    QStringLiteral("V_RED_BC"), QStringLiteral("V_REDBCICMS"), QStringLiteral("V_ALIQUOTA"),
                    QStringLiteral("V_CREDICMS_PERC"), QStringLiteral("V_CODIGO"), QStringLiteral("V_CODIGOESTAB"),
                    QStringLiteral("V_NOME_FORNEC"), QStringLiteral("V_END_UF")});
        l << kItensEntradas;
        if (somenteVazios) l << QStringLiteral("WHERE V_VLRCRED_ADMITIDO IS NULL");
    }, ordem, QStringLiteral("ORDER BY V_CODIGOESTAB, V_DATAENT_CONFIRM"));
}

ui::DataSource* Tdmarquivos::AudItensEntSemCfopConvertido(const QString& ordem) {
    return Consulta(consulta::OperacaoErroRotina("AudItensEntSemCfopConvertido"), [](QStringList& l) {
        Selecao(l, {QStringLiteral("V_CFOP_ORIGEM"), QStringLiteral("V_CFOP"), QStringLiteral("C_DATAENT_ESTIM"),
                    QStringLiteral("V_DATAENT_CONFIRM"), QStringLiteral("V_CODPRODSERV"), QStringLiteral("V_DESCRICAO"),
                    QStringLiteral("V_CODIGONOTA"), QStringLiteral("V_DATAEMISSAO"), QStringLiteral("V_CODIGO"),
                    QStringLiteral("V_CODIGOESTAB"), QStringLiteral("V_NOME_FORNEC"), QStringLiteral("V_END_UF")});
        l << kItensEntradas;
        l << QStringLiteral("WHERE V_CFOP IS NULL");
    }, ordem, QStringLiteral("ORDER BY V_CFOP_ORIGEM"));
}

ui::DataSource* Tdmarquivos::Aud_CsConverteCfop(const QString& ordem, TInfFiltro filtro) {
    // The codes order the list unless the window chose another column.
    const bool ordemDosCodigos =
        ordem.isEmpty() || ordem == QStringLiteral("CFOP_ORIGEM") || ordem == QStringLiteral("CFOP_DESTINO");
    return Consulta(consulta::OperacaoErroRotina("Aud_CsConverteCfop"), [&](QStringList& l) {
        const QStringList colunas = {QStringLiteral("A.CFOP_ORIGEM"), QStringLiteral("B.DESCRICAO AS DESCRICAO_ORIGEM"),
                                     QStringLiteral("B.TIPO AS TIPO_ORIGEM"), QStringLiteral("A.CFOP_DESTINO"),
                                     QStringLiteral("C.DESCRICAO AS DESCRICAO_DESTINO"),
                                     QStringLiteral("C.TIPO AS TIPO_DESTINO")};
        Selecao(l, colunas);
        l << QStringLiteral("FROM ") + AUD_15_CONVERTE_CFOP + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_14_CAD_CFOP + QStringLiteral(" B ON B.CODIGO = A.CFOP_ORIGEM");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_14_CAD_CFOP + QStringLiteral(" C ON C.CODIGO = A.CFOP_DESTINO");
        if (filtro.TemFiltro()) {
            filtro.VerificaColunas({QStringLiteral("CFOP_ORIGEM"), QStringLiteral("DESCRICAO_ORIGEM"),
                                    QStringLiteral("TIPO_ORIGEM"), QStringLiteral("CFOP_DESTINO"),
                                    QStringLiteral("DESCRICAO_DESTINO"), QStringLiteral("TIPO_DESTINO")});
            // Each column the list names is the joined register's own.
            filtro.TrocaNomeCampo(QStringLiteral("B.DESCRICAO"), QStringLiteral("DESCRICAO_ORIGEM"));
            filtro.TrocaNomeCampo(QStringLiteral("C.DESCRICAO"), QStringLiteral("DESCRICAO_DESTINO"));
            filtro.TrocaNomeCampo(QStringLiteral("B.TIPO"), QStringLiteral("TIPO_ORIGEM"));
            filtro.TrocaNomeCampo(QStringLiteral("C.TIPO"), QStringLiteral("TIPO_DESTINO"));
            l << QStringLiteral("WHERE ") + filtro.TextoFiltro();
        }
        if (ordemDosCodigos) l << QStringLiteral("ORDER BY A.CFOP_ORIGEM, A.CFOP_DESTINO");
    }, ordemDosCodigos ? QString() : ordem);
}

int Tdmarquivos::CarregaListaConverteCfop() {
    const QString prefixo = consulta::ErroDe("CarregaListaConverteCfop");
    QStringList nova;
    std::map<qint64, QStringList> destinos;
    Leitura(OperacaoR(prefixo), [](QStringList& l) {
        l << QStringLiteral("SELECT CFOP_ORIGEM, CFOP_DESTINO FROM ") + AUD_15_CONVERTE_CFOP;
        l << QStringLiteral("ORDER BY CFOP_ORIGEM, CFOP_DESTINO");
    }, [&](fb::Query& q) {
        for (; !q.Eof(); q.Next()) {
            const qint64 origem = q.FieldByName(QStringLiteral("CFOP_ORIGEM")).AsInt64();
            const QString destino = QString::number(q.FieldByName(QStringLiteral("CFOP_DESTINO")).AsInt64());
            nova << QString::number(origem) + QLatin1Char('=') + destino;
            destinos[origem] << destino;
        }
    });
    // Every row was read: the new list takes the old one's place at once.
    if (!ListaConverteCfop) ListaConverteCfop = new QStringList;
    ListaConverteCfop->swap(nova);
    cfopsAmbiguos_.clear();
    // The pairs of those origins, one to a line: an origin may have dozens
    // of destinations.
    QStringList paresAmbiguos;
    for (const auto& [origem, lista] : destinos)
        if (lista.size() > 1) {
            cfopsAmbiguos_ << QString::number(origem) + QLatin1Char('=') + lista.join(QStringLiteral(", "));
            for (const QString& destino : lista) paresAmbiguos << QString::number(origem) + QLatin1Char('=') + destino;
        }
    // Shown once per audit database: the database's parameters remember the
    // origins it was shown for, and only another set of them shows it again.
    const QString avisados = cfopsAmbiguos_.join(QLatin1Char(';'));
    if (!cfopsAmbiguos_.isEmpty() && ParametrosEmp.Valor(QStringLiteral("2"), kAvisoAmbiguos) != avisados) {
        Rotinasgerais::Aviso(QStringLiteral("CFOP de origem com mais de um CFOP de destino na tabela de conversão "
                                            "(vale o primeiro destino). A tabela é alterada no cadastro \"CADASTRO DE "
                                            "CONVERSÃO DE CFOPs\" (menu Cadastros > CFOP da tela de auditoria); "
                                            "este aviso não se repete neste banco de dados:\n") +
                             paresAmbiguos.join(QLatin1Char('\n')));
        ParametrosEmp.AtribuiValor(QStringLiteral("2"), kAvisoAmbiguos, avisados);
    }
    try {
        consulta::SalvaTextoSql(*ListaConverteCfop, PastaTextosSql(), kArquivoLista);
    } catch (const std::exception& e) {
        throw ErroConsulta(prefixo + TextoDoErro(e));
    }
    return int(ListaConverteCfop->size());
}

bool Tdmarquivos::ExisteCfopOrigemCfopDestino(int origem, int destino) {
    Parametros p;
    bool existe = false;
    Leitura(OperacaoR(consulta::ErroDe("ExisteCfopOrigemCfopDestino")), [&](QStringList& l) {
        l << QStringLiteral("SELECT CFOP_ORIGEM FROM ") + AUD_15_CONVERTE_CFOP;
        l << QStringLiteral("WHERE CFOP_ORIGEM = ") + p.Inteiro(QStringLiteral("ORIGEM"), origem);
        l << QStringLiteral("AND CFOP_DESTINO = ") + p.Inteiro(QStringLiteral("DESTINO"), destino);
    }, p.Vinculo(), [&existe](fb::Query& q) { existe = !q.Eof(); });
    return existe;
}
