// The completeness checks of entry notes and items and the CFOP conversion
// list, on a real audit database with the entry procedures installed. The
// list file is compared with a golden file written by hand.

#include "AuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "db/audit/RegistroObjetosAud.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

class ConverteCfop : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        anteriorLista = Geralbrevanton::ListaConverteCfop;
        Geralbrevanton::ListaConverteCfop = &lista;
    }
    void TearDown() override {
        Geralbrevanton::ListaConverteCfop = anteriorLista;
        Auditoria::TearDown();
    }
    void Procedimentos() {
        MontaAudNotasEntradas();
        Sql(CmdSqlAudNotasEntradas.TextoComando());
        MontaAudItensEntradas();
        Sql(CmdSqlAudItensEntradas.TextoComando());
    }
    // Three notes of two establishments and four items.
    void Notas() {
        Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
            "VALUES (1, 'SP', 'SAO PAULO', 'TO', 'PALMAS', 1, 47)");
        Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
            "VALUES (2, 'GO', 'GOIANIA', 'TO', 'PALMAS', 1, 24)");
        // Confirmed; 47 hours make one whole day.
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, CODDISTA, DATAENT_CONFIRM, NUMERO) "
            "VALUES (1, 10, '2024-03-10', 1, '2024-03-12', 501)");
        // Not confirmed, no route: no estimate either.
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, NUMERO) VALUES (2, 20, '2024-04-01', 502)");
        // Not confirmed; 24 hours are one day.
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, CODDISTA, NUMERO) "
            "VALUES (3, 10, '2024-04-05', 2, 503)");
        const char* itens[] = {
            // code, note, CFOP, supplier's CFOP, noted credit, admitted credit
            "1, 1, 0, 0, '1102', '5102', 18.00, 18.00",
            "2, 1, 0, 0, NULL, '5405', 5.00, NULL",
            "3, 3, 0, 0, NULL, '6102', 7.00, NULL",
            "4, 2, 0, 0, '2102', '6102', 3.00, 2.50",
        };
        for (const char* i : itens)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CFOP, "
                               "CFOP_ORIGEM, CREDICMS_VLR, VLRCRED_ADMITIDO) VALUES (%1)")
                    .arg(QLatin1String(i)));
    }
    void Conversoes() {
        for (const char* c : {"5102, 'VENDA MERC'", "1102, 'COMPRA COMERC'", "1403, 'COMPRA ST'", "5405, 'VENDA ST'",
                              "1401, 'COMPRA INDUSTR ST'"})
            Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, DESCRICAO) VALUES (%1)").arg(QLatin1String(c)));
        Sql("UPDATE AUD_14_CAD_CFOP SET TIPO = 'E' WHERE CODIGO < 5000");
        // Written out of order; 5102 has two destinations; 6949 and 2949 are
        // not in the CFOP register.
        for (const char* par : {"6949, 2949", "5405, 1401", "5102, 1403", "5102, 1102"})
            Sql(QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (%1)").arg(QLatin1String(par)));
    }
    QString ArquivoLista() const { return QDir(Geralbrevanton::PastaTextosSql()).filePath("ListaConverteCfop.txt"); }

    QStringList lista;
    QStringList* anteriorLista = nullptr;
};

TEST_F(ConverteCfop, EntryNotesAndItemsThatAreNotComplete) {
    Procedimentos();
    Notas();
    EXPECT_EQ(Le(dm.AudNotasEntSemDataEntConfim(""), {"V_CODIGOESTAB", "V_CODIGO", "V_DATAEMISSAO", "C_DATAENT_ESTIM",
                                                      "V_DATAENT_CONFIRM", "V_NUMERO"}),
              (QStringList{"10|3|05/04/2024|06/04/2024||503", "20|2|01/04/2024|||502"}));
    EXPECT_EQ(Le(dm.AudNotasEntSemDataEntConfim("V_NUMERO DESC"), {"V_CODIGO"}), (QStringList{"3", "2"}));
    EXPECT_TRUE(dm.ExisteAudNotasEntSemDataEntConfim());

    const QStringList credito = {"V_CODIGO", "V_CFOP", "V_CREDICMS_VLR", "V_VLRCRED_ADMITIDO", "C_DATAENT_ESTIM",
                                 "V_CODIGOESTAB"};
    // Establishment first, then the confirmed date (unconfirmed notes first).
    EXPECT_EQ(Le(dm.AudItensEntSemCredAdmitido(true, ""), credito),
              (QStringList{"3||7||06/04/2024|10", "2||5||11/03/2024|10"}));
    EXPECT_EQ(Le(dm.AudItensEntSemCredAdmitido(false, "V_CODIGO"), {"V_CODIGO", "V_VLRCRED_ADMITIDO"}),
              (QStringList{"1|18", "2|", "3|", "4|2,5"}));
    EXPECT_EQ(Le(dm.AudItensEntSemCfopConvertido(""), {"V_CFOP_ORIGEM", "V_CFOP", "V_CODIGO", "V_CODIGONOTA"}),
              (QStringList{"5405||2|1", "6102||3|3"}));

    // Once every note is confirmed, in any establishment, nothing is left.
    Sql("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '2024-04-06' WHERE CODIGO = 3");
    EXPECT_TRUE(dm.ExisteAudNotasEntSemDataEntConfim());
    Sql("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '2024-04-02' WHERE CODIGO = 2");
    EXPECT_FALSE(dm.ExisteAudNotasEntSemDataEntConfim());
    EXPECT_TRUE(Le(dm.AudNotasEntSemDataEntConfim(""), {"V_CODIGO"}).isEmpty());
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ConverteCfop, ChecksWithoutTheProceduresAreReportedUnderTheirNames) {
    const QString erro = Erro([&] { dm.AudItensEntSemCfopConvertido(""); });
    EXPECT_TRUE(erro.startsWith("erro rotina Tdmarquivos::AudItensEntSemCfopConvertido: \n")) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith("ERRO Tdmarquivos::AudItensEntSemCfopConvertido \n ")) << relatos[0].mensagem;
    EXPECT_TRUE(relatos[0].linhas.contains("FROM AUD_ITENS_ENTRADAS(1, 1)"));

    relatos.clear();
    const QString existe = Erro([&] { dm.ExisteAudNotasEntSemDataEntConfim(); });
    EXPECT_TRUE(existe.startsWith("erro rotina Tdmarquivos::ExisteAudNotasEntSemDataEntConfim: \n"
                                  "erro rotina Tdmarquivos::AudNotasEntSemDataEntConfim: \n"))
        << existe;
    // Only the inner listing shows its window.
    EXPECT_EQ(relatos.size(), 1u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ConverteCfop, ConversionPairsWithTheirDescriptionsOrderedAndFiltered) {
    Conversoes();
    const QStringList campos = {"CFOP_ORIGEM", "DESCRICAO_ORIGEM", "CFOP_DESTINO", "DESCRICAO_DESTINO"};
    const QStringList porCodigo = {"5102|VENDA MERC|1102|COMPRA COMERC", "5102|VENDA MERC|1403|COMPRA ST",
                                   "5405|VENDA ST|1401|COMPRA INDUSTR ST", "6949||2949|"};
    for (const char* ordem : {"", "CFOP_ORIGEM", "CFOP_DESTINO"}) {
        SCOPED_TRACE(ordem);
        EXPECT_EQ(Le(dm.Aud_CsConverteCfop(QString::fromLatin1(ordem), TInfFiltro()), campos), porCodigo);
    }
    // Any other column orders alone (nulls first).
    EXPECT_EQ(Le(dm.Aud_CsConverteCfop("DESCRICAO_DESTINO", TInfFiltro()), {"CFOP_DESTINO"}),
              (QStringList{"2949", "1102", "1401", "1403"}));

    // Both type columns come through under names of their own; the
    // register's types.
    fb::Query& q = *dm.Aud_CsConverteCfop("", TInfFiltro())->DataSet();
    q.First();
    EXPECT_EQ(q.Fields(2).AsString() + "|" + q.Fields(5).AsString(), QStringLiteral("|E"));
    EXPECT_EQ(q.FieldDefs(2).name + "|" + q.FieldDefs(5).name, QStringLiteral("TIPO_ORIGEM|TIPO_DESTINO"));
    dm.FechaQueryGenerico(&q);
    {
        TInfFiltro tipo;
        tipo.FiltroUnico(QStringLiteral("TIPO_DESTINO"), QStringLiteral("LIKE"), QStringLiteral("e"));
        // The three destinations of the register (2949 is not in it).
        EXPECT_EQ(Le(dm.Aud_CsConverteCfop("", tipo), {"CFOP_DESTINO"}), (QStringList{"1102", "1403", "1401"}));
    }

    TInfFiltro filtro;
    filtro.FiltroUnico(QStringLiteral("DESCRICAO_ORIGEM"), QStringLiteral("LIKE"), QStringLiteral("venda st"));
    EXPECT_EQ(Le(dm.Aud_CsConverteCfop("", filtro), campos), (QStringList{"5405|VENDA ST|1401|COMPRA INDUSTR ST"}));
    EXPECT_EQ(filtro.Itens.at(0).Campo, QStringLiteral("DESCRICAO_ORIGEM"));  // the caller's filter is its own
    filtro.FiltroUnico(QStringLiteral("DESCRICAO_DESTINO"), QStringLiteral("LIKE"), QStringLiteral("COMPRA S"));
    EXPECT_EQ(Le(dm.Aud_CsConverteCfop("", filtro), {"CFOP_DESTINO"}), (QStringList{"1403"}));
    EXPECT_TRUE(relatos.empty());

    // A filter on a column the result does not have is refused.
    filtro.FiltroUnico(QStringLiteral("B.EXPLICACAO"), QStringLiteral("LIKE"), QStringLiteral("X"));
    EXPECT_TRUE(Erro([&] { dm.Aud_CsConverteCfop("", filtro); }).startsWith("erro rotina Tdmarquivos::Aud_CsConverteCfop: \n"));
    EXPECT_EQ(relatos.size(), 1u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ConverteCfop, TheListAndItsFileFollowTheTableInCodeOrder) {
    Conversoes();
    lista = QStringList{"9999=1"};
    EXPECT_EQ(dm.CarregaListaConverteCfop(), 4);
    EXPECT_EQ(lista, (QStringList{"5102=1102", "5102=1403", "5405=1401", "6949=2949"}));
    EXPECT_EQ(Conteudo(ArquivoLista()), Conteudo(testsupport::fixturePath("exports/ListaConverteCfop.txt")));
    // The origin with two destinations always converts to the lower one, and the load says so.
    EXPECT_EQ(Geralbrevanton::CfopConvertido("5102"), QStringLiteral("1102"));
    EXPECT_EQ(Geralbrevanton::CfopConvertido("9999"), QString());
    EXPECT_EQ(dm.CfopsOrigemAmbiguos(), (QStringList{"5102=1102, 1403"}));
    ASSERT_EQ(dialogos.messages().size(), 1);
    // Each pair of the origin on a line of its own, the one that converts first.
    EXPECT_TRUE(dialogos.messages().at(0).endsWith(":\n5102=1102\n5102=1403")) << dialogos.messages().at(0);

    EXPECT_TRUE(dm.ExisteCfopOrigemCfopDestino(5102, 1403));
    EXPECT_FALSE(dm.ExisteCfopOrigemCfopDestino(5405, 1403));  // the origin exists, with another destination
    EXPECT_FALSE(dm.ExisteCfopOrigemCfopDestino(1403, 5102));

    // An empty table: an empty list, an empty file, nothing to report.
    dialogos.clear();
    Sql("DELETE FROM AUD_15_CONVERTE_CFOP");
    EXPECT_EQ(dm.CarregaListaConverteCfop(), 0);
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(Conteudo(ArquivoLista()), QByteArray());
    EXPECT_TRUE(dm.CfopsOrigemAmbiguos().isEmpty());
    EXPECT_TRUE(dialogos.messages().isEmpty());
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ConverteCfop, AFileThatCannotBeWrittenIsReportedWithTheListLoaded) {
    Conversoes();
    // The file's place is taken by a folder.
    QDir().mkpath(ArquivoLista());
    lista = QStringList{"9999=1"};
    const QString erro = Erro([&] { dm.CarregaListaConverteCfop(); });
    EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::CarregaListaConverteCfop\nNão foi possível gravar o arquivo ")) << erro;
    EXPECT_EQ(lista, (QStringList{"5102=1102", "5102=1403", "5405=1401", "6949=2949"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ConverteCfop, ATableThatCannotBeReadLeavesThePreviousList) {
    Sql("DROP TABLE AUD_15_CONVERTE_CFOP");
    lista = QStringList{"9999=1"};
    EXPECT_TRUE(Erro([&] { dm.CarregaListaConverteCfop(); }).startsWith("ERRO Tdmarquivos::CarregaListaConverteCfop\n"));
    EXPECT_EQ(lista, QStringList{"9999=1"});
    EXPECT_FALSE(QFile::exists(ArquivoLista()));
    EXPECT_TRUE(Erro([&] { dm.ExisteCfopOrigemCfopDestino(1, 2); }).startsWith("ERRO Tdmarquivos::ExisteCfopOrigemCfopDestino\n"));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
