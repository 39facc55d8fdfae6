// The query methods of the tax authority's keys, monthly totals and
// spreadsheets. Keys and filters are bound values; CNPJs, years and months
// enter as whole numbers.

#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"

#include <QSet>

namespace miraduto {

using consulta::InteiroSql;

namespace {

ui::DataSource* PorChave(Tdmarquivos& m, const char* metodo, const QString& tabela, const QString& chave) {
    return m.Consulta(
        Tdmarquivos::Forma(metodo),
        [&](QStringList& l) { l << QStringLiteral("SELECT * FROM ") + tabela << QStringLiteral("WHERE CHAVE = :CHAVE"); },
        [&](fb::Query& q) { q.ParamByName(QStringLiteral("CHAVE")).setAsString(chave); }, QString(), QString());
}

ui::DataSource* ChavesDoMes(Tdmarquivos& m, const char* metodo, const QString& tabela, const QString& mes,
                            const QString& ano) {
    return m.Consulta(Tdmarquivos::Forma(metodo), [&](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("CHAVE,") << QStringLiteral("CNPJ,") << QStringLiteral("ANO,")
          << QStringLiteral("MES") << QStringLiteral("FROM ") + tabela
          << QStringLiteral("WHERE CNPJ = ") + InteiroSql(ServicoAtual.Estab.CNPJ)
          << QStringLiteral("AND ANO = ") + InteiroSql(ano) << QStringLiteral("AND MES = ") + InteiroSql(mes);
    });
}

// "WHERE CNPJ = c AND ANO = a", each part only when given; empty when
// neither is.
QString CondicaoCnpjAno(const QString& cnpj, const QString& ano) {
    QString c;
    if (!cnpj.isEmpty()) c = QStringLiteral("WHERE CNPJ = ") + InteiroSql(cnpj);
    if (!ano.isEmpty()) c += (c.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + QStringLiteral("ANO = ") + InteiroSql(ano);
    return c;
}

ui::DataSource* ChavesPegas(Tdmarquivos& m, const char* metodo, const QString& tabela, const QString& cnpj,
                            const QString& ano) {
    return m.Consulta(Tdmarquivos::Forma(metodo), [&](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("CNPJ, ANO, MES,") << QStringLiteral("COUNT(*) QTE")
          << QStringLiteral("FROM ") + tabela;
        const QString c = CondicaoCnpjAno(cnpj, ano);
        if (!c.isEmpty()) l << c;
        l << QStringLiteral("GROUP BY CNPJ, ANO, MES");
    });
}

ui::DataSource* RegChaves(Tdmarquivos& m, const char* metodo, const QString& tabela, const QString& cnpj,
                          const QString& ano, const QString& mes, const QString& filtro) {
    return m.Consulta(
        Tdmarquivos::Forma(metodo),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT") << QStringLiteral("CNPJ,") << QStringLiteral("ANO,") << QStringLiteral("MES,")
              << QStringLiteral("CHAVE") << QStringLiteral("FROM ") + tabela
              << QStringLiteral("WHERE CNPJ = ") + InteiroSql(cnpj) + QStringLiteral(" AND ANO = ") + InteiroSql(ano) +
                     QStringLiteral(" AND MES = ") + InteiroSql(mes);
            if (!filtro.isEmpty()) l << QStringLiteral(" AND CHAVE LIKE :FILTRO");
        },
        [&](fb::Query& q) {
            if (!filtro.isEmpty())
                q.ParamByName(QStringLiteral("FILTRO")).setAsString(QLatin1Char('%') + filtro + QLatin1Char('%'));
        },
        QString(), QString());
}

ui::DataSource* Planilha(Tdmarquivos& m, const char* metodo, const QString& tabela, const QString& ano,
                         const QString& mes, const QString& ordem) {
    return m.Consulta(
        Tdmarquivos::Forma(metodo),
        [&](QStringList& l) {
            QString c = QStringLiteral("WHERE CNPJ = ") + InteiroSql(ServicoAtual.Estab.CNPJ);
            if (!ano.isEmpty())
                c += QStringLiteral(" AND ") + QStringLiteral(" extract( year from DATA_EMISSAO ) = ") + InteiroSql(ano);
            if (!mes.isEmpty())
                c += QStringLiteral(" AND ") + QStringLiteral(" extract( month from DATA_EMISSAO ) = ") + InteiroSql(mes);
            l << QStringLiteral("SELECT * FROM ") + tabela << c;
        },
        ordem, QStringLiteral("order by DATA_EMISSAO"));
}

}  // namespace

ui::DataSource* Tdmarquivos::ChaveJaIncluida(const QString& chave) {
    return PorChave(*this, "ChaveJaIncluida", NomeTabChavesXml1, chave);
}

ui::DataSource* Tdmarquivos::ChaveJaIncluidaSaida(const QString& chave) {
    return PorChave(*this, "ChaveJaIncluidaSaida", NomeTabChavesXml2, chave);
}

ui::DataSource* Tdmarquivos::AbreCsChaveXmlNao(const QString& mes, const QString& ano) {
    return ChavesDoMes(*this, "AbreCsChaveXmlNao", NomeTabChavesXml1, mes, ano);
}

ui::DataSource* Tdmarquivos::AbreCsChaveXmlSaidas(const QString& mes) {
    return ChavesDoMes(*this, "AbreCsChaveXmlSaidas", NomeTabChavesXml2, mes, ServicoAtual.Exerc.StringAno());
}

ui::DataSource* Tdmarquivos::CsChavesPegas(const QString& cnpj, const QString& ano) {
    return ChavesPegas(*this, "CsChavesPegas", NomeTabChavesXml1, cnpj, ano);
}

ui::DataSource* Tdmarquivos::CsChavesPegasSai(const QString& cnpj, const QString& ano) {
    return ChavesPegas(*this, "CsChavesPegasSai", NomeTabChavesXml2, cnpj, ano);
}

ui::DataSource* Tdmarquivos::CsRegChavesSefaz(const QString& cnpj, const QString& ano, const QString& mes,
                                              const QString& filtro) {
    return RegChaves(*this, "CsRegChavesSefaz", NomeTabChavesXml1, cnpj, ano, mes, filtro);
}

ui::DataSource* Tdmarquivos::CsRegChavesSefazSai(const QString& cnpj, const QString& ano, const QString& mes,
                                                 const QString& filtro) {
    return RegChaves(*this, "CsRegChavesSefazSai", NomeTabChavesXml2, cnpj, ano, mes, filtro);
}

void Tdmarquivos::CriaRegsTotaisChavesSefaz() {
    const QString cnpj = InteiroSql(ServicoAtual.Estab.CNPJ);
    const QString ano = InteiroSql(ServicoAtual.Exerc.StringAno());
    QSet<int> existentes;
    Leitura(
        Forma("CriaRegsTotaisChavesSefaz"),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT") << QStringLiteral("MES") << QStringLiteral("FROM ") + NomeTabTotChavesSefaz
              << QStringLiteral("WHERE ANO = ") + ano + QStringLiteral(" AND CNPJ = ") + cnpj;
        },
        [&](fb::Query& q) {
            for (; !q.Eof(); q.Next()) existentes.insert(int(q.Fields(0).AsInteger()));
        });
    if (existentes.size() == 12) return;
    // The missing months together: all twelve rows or none.
    Unidade([&] {
        for (int mes = 1; mes <= 12; ++mes) {
            if (existentes.contains(mes)) continue;
            ListaComandos.clear();
            ListaComandos << QStringLiteral("INSERT INTO ") + NomeTabTotChavesSefaz << QStringLiteral("(")
                          << QStringLiteral("CNPJ,") << QStringLiteral("ANO,") << QStringLiteral("MES,")
                          << QStringLiteral("QUANTIDADE") << QStringLiteral(") VALUES (") << cnpj + QStringLiteral(",")
                          << ano + QStringLiteral(",") << QString::number(mes) + QStringLiteral(",") << QStringLiteral("0")
                          << QStringLiteral(");");
            try {
                ComandoNaUnidade(ListaComandos);
            } catch (const std::exception& e) {
                throw consulta::ErroConsulta(QStringLiteral("erro rotina dmarquivos2::CriaRegsTotaisChavesSefaz:\n") +
                                             ListaComandos.join(QLatin1Char('\n')) + QStringLiteral("\nmensagem: ") +
                                             consulta::TextoDoErro(e));
            }
        }
    });
}

ui::DataSource* Tdmarquivos::CsTotaisChavesSefaz(const QString& cnpj, const QString& ano) {
    try {
        CriaRegsTotaisChavesSefaz();
    } catch (const std::exception& e) {
        throw consulta::ErroConsulta(QStringLiteral("erro rotina dmarquivos2::CsTotaisChavesSefaz:\n") +
                                     consulta::TextoDoErro(e));
    }
    return Consulta(Forma("CsTotaisChavesSefaz"), [&](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM ") + NomeTabTotChavesSefaz;
        const QString c = CondicaoCnpjAno(cnpj, ano);
        if (!c.isEmpty()) l << c;
    });
}

ui::DataSource* Tdmarquivos::ChaveJaIncluidaEntradaPlanSefaz(const QString& chave) {
    return PorChave(*this, "ChaveJaIncluidaEntradaPlanSefaz", NomeTabPlanSefazEnt, chave);
}

ui::DataSource* Tdmarquivos::ChaveJaIncluidaSaidaPlanSefaz(const QString& chave) {
    return PorChave(*this, "ChaveJaIncluidaSaidaPlanSefaz", NomeTabPlanSefazSai, chave);
}

ui::DataSource* Tdmarquivos::CsPlanilhaSefazEntradas(const QString& ano, const QString& mes, const QString& ordem) {
    return Planilha(*this, "CsPlanilhaSefazEntradas", NomeTabPlanSefazEnt, ano, mes, ordem);
}

ui::DataSource* Tdmarquivos::CsPlanilhaSefazSaidas(const QString& ano, const QString& mes, const QString& ordem) {
    return Planilha(*this, "CsPlanilhaSefazSaidas", NomeTabPlanSefazSai, ano, mes, ordem);
}

}  // namespace miraduto
