/*
 * Builds NF-e documents from short note descriptions and runs the real import on them against a
 * temporary audit database. Chave and Documento produce the key and the XML; Importa pairs them
 * and hands them to ImportaDocumentos, which writes each document to a file, imports it and looks
 * up the code it received. SetUp redirects several program-wide objects to the fixture and
 * TearDown puts the saved ones back, so tests using it cannot share a process in parallel. The SQL
 * helpers work through the audit connection and its one long-lived transaction, while the import
 * works through the store opened on the same file.
 */
#include "TransfXmlTeste.h"

#include "records/Geralbrevanton.h"
#include "records/GeralbrevantonInserts.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/audit/TIbTabFiscal.h"
#include "fb/Query.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "records/TInfServico.h"

#include <QDir>
#include <QFile>

namespace transfxml {

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be visible in this file alone.
const char* const kEstab = "12345678000195";

namespace {

// A null field becomes an empty string, so an unset text in a fixture yields an empty element
// instead of a crash. The bytes are read as UTF-8, which lets names carry accents.
QString S(const char* t) { return t ? QString::fromUtf8(t) : QString(); }

// The group name fills both the opening and the closing tag. Only municipality name and UF vary:
// the municipality code and the CEP stay the same even for an emitter of another state, so a test
// must not expect them to follow mun or uf.
QString Endereco(const char* grupo, const char* mun, const char* uf) {
    return QStringLiteral("<%1><xLgr>RUA DO COMERCIO</xLgr><nro>10</nro><xBairro>CENTRO</xBairro><cMun>2611606</cMun>"
                          "<xMun>%2</xMun><UF>%3</UF><CEP>50000000</CEP></%1>")
        .arg(QLatin1String(grupo), S(mun), S(uf));
}

QString Det(int n, const Item& i) {
    // The base alone chooses the tax group. With vbc null the item gets ICMS40 and picms and vicms
    // are ignored; with vbc set, all three are written, and a null rate or value would leave an
    // empty element.
    const QString icms = i.vbc ? QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>%1</vBC>"
                                                "<pICMS>%2</pICMS><vICMS>%3</vICMS></ICMS00>")
                                     .arg(S(i.vbc), S(i.picms), S(i.vicms))
                               : QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST></ICMS40>");
    // The first arg takes %1, then one call fills %2 to %9 in a single pass, so a percent sign
    // inside a product text is not taken for a marker. %6 and %7 occur twice: the taxed quantity
    // and unit value repeat the commercial ones.
    return QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><cEAN/><xProd>%3</xProd><NCM>%4</NCM><CFOP>%5</CFOP>"
                          "<uCom>UN</uCom><qCom>%6</qCom><vUnCom>%7</vUnCom><vProd>%8</vProd><cEANTrib/><uTrib>UN</uTrib>"
                          "<qTrib>%6</qTrib><vUnTrib>%7</vUnTrib><indTot>1</indTot></prod><imposto><ICMS>%9</ICMS>"
                          "</imposto></det>")
        .arg(n)
        .arg(S(i.cprod), S(i.xprod), S(i.ncm), S(i.cfop), S(i.qcom), S(i.vuncom), S(i.vprod), icms);
}

}  // namespace

// Also receives a CPF, whose 11 digits are padded with zeros to the 14 of a CNPJ.
QString Chave(int numero, const char* cnpj) {
    // The parts have 6, 14, 5, 9, 1 and 8 digits, 43 together. Note 123 appears as 000000123 and
    // again as 00000123. Padding does not cut, so a number of more than 8 digits would lengthen
    // the key.
    const QString base = QStringLiteral("262403") + QString::fromLatin1(cnpj).rightJustified(14, QLatin1Char('0')) +
                         QStringLiteral("55001") + QString::number(numero).rightJustified(9, QLatin1Char('0')) +
                         QStringLiteral("1") + QString::number(numero).rightJustified(8, QLatin1Char('0'));
    return base + QString::number(DigitoChaveNfe(base));
}

QByteArray Documento(const Nota& n) {
    // The same choice between CNPJ and CPF as in Importa. The two must agree, because the imported
    // row is later searched by the key built there.
    const QString chave = Chave(n.numero, n.cnpj ? n.cnpj : n.cpf);
    QString itens;
    for (size_t i = 0; i < n.itens.size(); ++i) itens += Det(int(i) + 1, n.itens[i]);
    // Each arg chain binds tighter than the plus signs, so every literal fills its own markers
    // before the pieces are joined, and %1 can mean something different in each. The cNF is the
    // number padded to 8 digits, matching the last 8 before the key's check digit. The totals are
    // fixed and do not follow the items: 100.00 + 1.50 freight + 2.25 IPI = 103.75.
    const QString doc =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>"
                       "<infNFe Id=\"NFe%1\" versao=\"4.00\"><ide><cUF>26</cUF><cNF>%2</cNF><natOp>COMPRA</natOp>"
                       "<mod>55</mod><serie>1</serie><nNF>%3</nNF><dEmi>%4</dEmi><tpNF>%5</tpNF></ide>")
            .arg(chave)
            .arg(n.numero, 8, 10, QLatin1Char('0'))
            .arg(n.numero)
            .arg(S(n.demi), S(n.tpnf)) +
        QStringLiteral("<emit>%1<xNome>%2</xNome><xFant>FANTASIA %2</xFant>%3<IE>0123456-78</IE></emit>")
            .arg(n.cnpj ? QStringLiteral("<CNPJ>%1</CNPJ>").arg(S(n.cnpj)) : QStringLiteral("<CPF>%1</CPF>").arg(S(n.cpf)),
                 S(n.nome), Endereco("enderEmit", n.mun, n.uf)) +
        QStringLiteral("<dest><CNPJ>%1</CNPJ><xNome>DESTINATARIO %1</xNome>%2<IE>11111111</IE></dest>")
            .arg(S(n.dest), Endereco("enderDest", "RECIFE", "PE")) +
        itens +
        QStringLiteral("<total><ICMSTot><vBC>100.00</vBC><vICMS>12.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST>"
                       "<vProd>100.00</vProd><vFrete>1.50</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
                       "<vIPI>2.25</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>103.75</vNF>"
                       "</ICMSTot></total></infNFe></NFe>"
                       "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>%1</chNFe><nProt>126240000%2</nProt>"
                       "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
            .arg(chave)
            .arg(n.numero, 6, 10, QLatin1Char('0'));
    return doc.toUtf8();
}

void Transferencia::SetUp() {
    // Installed before anything is opened, so that dialogs raised during the set-up already reach
    // the scripted service.
    escopo = std::make_unique<ui::DialogsScope>(dialogos);
    ASSERT_TRUE(CopiaAuditoriaXmlModelo(pasta.path(), QStringLiteral("AUD.GDB")));
    fb::ConnectParams p;
    p.databaseName = pasta.file(QStringLiteral("AUD.GDB"));
    p.password = QStringLiteral("masterkey");
    aud.setParams(p);
    aud.Open();
    // Sql and Linhas both rely on this transaction being active; neither starts one.
    aud.DefaultTransaction().StartTransaction();
    dm.AtribuiDb(&aud, &aud.DefaultTransaction());
    anteriorDm = dmarquivos;
    dmarquivos = &dm;
    // DefineRelator returns the recorder it replaces, kept for TearDown. The lambda captures this
    // fixture and must not stay installed after it is gone.
    anterior = TFrMensBrevanton2::DefineRelator(
        [this](const QString& m, const QStringList& l, const QString& d) { relatos.push_back({m, l, d}); });
    anteriorCfop = Geralbrevanton::ListaConverteCfop;
    Geralbrevanton::ListaConverteCfop = &listaCfop;
    // TearDown restores these five by the same indexes, so a value added here needs its
    // counterpart there.
    estab[0] = servico.Estab.CODIGO;
    estab[1] = servico.Estab.CNPJ;
    estab[2] = servico.Estab.UF;
    estab[3] = servico.Estab.MUNICIPIO;
    estab[4] = servico.Exerc.DATAINICIO;
    servico.Estab.CODIGO = QStringLiteral("1");
    servico.Estab.CNPJ = QLatin1String(kEstab);
    servico.Estab.UF = QStringLiteral("PE");
    servico.Estab.MUNICIPIO = QStringLiteral("RECIFE");
    // Written dd/mm/yyyy, unlike the yyyy-mm-dd of a note's demi.
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
    Geralbrevanton::ParametrosEmp.Limpa();
    // The store lives in the same file.
    TIbTabFiscal& t = IbTabFiscal();
    t.AtribuiDirBancoDeDados(pasta.path());
    t.AtribuiNomeBancoDeDados(QStringLiteral("AUD.GDB"));
    t.AtribuiHost(QString());
    t.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
    t.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
    ASSERT_TRUE(dm.AbreBancoXml());
    // ImportaDocumentos uses dmxmlfb2 without a test for null, so the fixture stops here if
    // opening the store did not provide it.
    ASSERT_TRUE(dmxmlfb2 && dmxmlfb2->BancoConectado());
}

void Transferencia::TearDown() {
    // The store is closed first, while the audit module and the connection it was opened beside
    // are still in place.
    dm.FechaBancoXml();
    Geralbrevanton::ParametrosEmp.Limpa();
    servico.Estab.CODIGO = estab[0];
    servico.Estab.CNPJ = estab[1];
    servico.Estab.UF = estab[2];
    servico.Estab.MUNICIPIO = estab[3];
    servico.Exerc.DATAINICIO = estab[4];
    Geralbrevanton::ListaConverteCfop = anteriorCfop;
    TFrMensBrevanton2::DefineRelator(anterior);
    dmarquivos = anteriorDm;
    // The module lets go of the connection and its transaction before either is ended below.
    dm.AtribuiDb(nullptr, nullptr);
    if (aud.Connected()) {
        // Ends the transaction kept alive by the retaining commits, so that the connection closes
        // with none pending.
        if (aud.DefaultTransaction().InTransaction()) aud.DefaultTransaction().Commit();
        aud.Close();
    }
    VarDbImpXML2.Limpa();
    // Released last, so the closing steps above still run under the scripted dialogs.
    escopo.reset();
}

QStringList Transferencia::Importa(const std::vector<Nota>& notas) {
    std::vector<std::pair<QString, QByteArray>> documentos;
    for (const Nota& n : notas) documentos.emplace_back(Chave(n.numero, n.cnpj ? n.cnpj : n.cpf), Documento(n));
    return ImportaDocumentos(documentos);
}

QStringList Transferencia::ImportaDocumentos(const std::vector<std::pair<QString, QByteArray>>& documentos) {
    const QString dir = pasta.file(QStringLiteral("xml"));
    QDir().mkpath(dir);
    ContextoImportacaoXml& ctx = dmxmlfb2->Importacao();
    // This method returns a value, and gtest's fatal assertions need a void function; hence EXPECT
    // here and below, which records a failure and goes on.
    EXPECT_TRUE(ctx.InicializaImportaXmlNfe(dir, QStringLiteral("notas do teste")));
    QStringList codigos;
    for (const auto& [chave, documento] : documentos) {
        // The key in the name keeps the files of a batch apart. Files of an earlier call stay in
        // the folder, but just the one named to the context is imported.
        const QString nome = QStringLiteral("nota%1.xml").arg(chave);
        QFile f(dir + QLatin1Char('/') + nome);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(documento);
        f.close();
        ctx.AtribuiArquivoAtualXml(dir, nome);
        // The context serves the whole batch, so its note is emptied before each file.
        ctx.Nfe().Limpa();
        const ResultadoImportacaoXml r = ctx.ImportaArquivoXml();
        EXPECT_EQ(r.tipo, ResultadoImportacaoXml::Tipo::Nota) << nome.toStdString() << " " << r.motivo.toStdString();
        // Committed before the lookup, because Linhas reads through the audit connection and not
        // through the store's transaction.
        dmxmlfb2->ConfirmaTransacao();
        // The Id attribute is the key prefixed with NFe. If no row is found, value(0) gives an
        // empty string, so the codes still line up with the documents.
        codigos << Linhas(QStringLiteral("SELECT CODIGONFE FROM X001_IDE WHERE ID = 'NFe%1'").arg(chave)).value(0);
    }
    ctx.ZeraImportacaoAtual();
    dmxmlfb2->ConfirmaTransacao();
    return codigos;
}

QString Transferencia::Duplica(const QString& codigoNfe) {
    // The next code comes from X001_IDE alone and is then used for the row in each of the five
    // tables below.
    const int novo = Linhas(QStringLiteral("SELECT MAX(CODIGONFE) + 1 FROM X001_IDE")).value(0).toInt();
    // One key under two codes: a store of before the key was unique.
    if (!Linhas(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'UX_X000_ARQXML_INFNFE_ID'")).isEmpty())
        Sql(QStringLiteral("DROP INDEX UX_X000_ARQXML_INFNFE_ID"));
    // Item tables are not in this list: the copy has a header, emitter, recipient, totals and
    // stored XML, but no items of its own.
    for (const char* tabela : {"X001_IDE", "X010_EMIT", "X014_DEST", "X301_ICMSTOT", "X000_ARQXML"}) {
        // The columns come from the Firebird catalogue, so the copy follows the model's structure.
        // TRIM removes the blank padding of catalogue names.
        const QStringList colunas = Linhas(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                                    "WHERE RDB$RELATION_NAME = '%1' ORDER BY RDB$FIELD_POSITION")
                                         .arg(QLatin1String(tabela)));
        QStringList valores = colunas;
        // Only CODIGONFE is replaced by a literal. Copying note 7 as 8 gives INSERT INTO X001_IDE
        // (CODIGONFE,ID) SELECT 8,ID FROM X001_IDE WHERE CODIGONFE = 7, with the remaining columns
        // likewise selected by name.
        for (QString& v : valores)
            if (v == QLatin1String("CODIGONFE")) v = QString::number(novo);
        Sql(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE CODIGONFE = %4")
                .arg(QLatin1String(tabela), colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(',')), codigoNfe));
    }
    return QString::number(novo);
}

void Transferencia::Sql(const QString& s) {
    aud.ExecuteImmediate(s);
    // Firebird completes a DDL statement at commit, so the index drop and the triggers need this.
    // The retaining form keeps the transaction usable for the next call.
    aud.DefaultTransaction().CommitRetaining();
}

// A statement without rows gives an empty list, which is why callers take value(0) rather than
// first().
QStringList Transferencia::Linhas(const QString& sql) {
    fb::Query q(aud, &aud.DefaultTransaction());
    q.setSql(sql);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next()) {
        QStringList l;
        for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

int Transferencia::Conta(const QString& tabela) {
    return Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).value(0).toInt();
}

void Transferencia::Conversoes(std::initializer_list<std::pair<int, int>> pares) {
    for (const auto& [origem, destino] : pares)
        Sql(QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (%1, %2)")
                .arg(origem)
                .arg(destino));
    // Loaded once, after every pair has been committed by its own Sql call; SetUp has pointed the
    // program's list at listaCfop.
    dm.CarregaListaConverteCfop();
}

void Transferencia::Dependencias() {
    for (const ObjetoVersionadoAud& o : TriggersVersionadosAud()) {
        // The builder must run before the trigger's command text is taken on the next line.
        o.monta();
        Sql(o.trigger->TextoComando());
    }
    // Emptied first, so the table ends with just the rows of the three builders.
    Sql(QStringLiteral("DELETE FROM AA_014_DEPEND"));
    using MontaInsert = void (*)(QStringList&, const QString&);
    for (MontaInsert monta : {&Geralbrevanton::MontaInsertDependencia1, &Geralbrevanton::MontaInsertDependencia2,
                              &Geralbrevanton::MontaInsertDependencia3}) {
        // A fresh list for each builder: its lines are joined into one statement, and leftovers of
        // the previous builder would be sent again.
        QStringList sql;
        monta(sql, QStringLiteral("AA_014_DEPEND"));
        Sql(sql.join(QLatin1Char('\n')));
    }
    Sql(QStringLiteral("UPDATE AA_014_DEPEND SET ESTADO = 0"));
    // Each text is a complete value list for the four columns below: the first means BA to PE,
    // itinerary 1, 47 hours.
    const char* rotas[] = {"'BA', 'PE', 1, 47", "'SP', 'PE', 1, 60", "'PE', 'PE', 1, 23"};
    for (const char* r : rotas)
        Sql(QStringLiteral("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES (%1)")
                .arg(QLatin1String(r)));
}

}  // namespace transfxml
