/*
 * Works out the consultation and QR Code addresses of an NFC-e, the contingency key and folder
 * paths split by taxpayer, model and date. The constructor loads a delimited table of services,
 * and both address methods look it up through EnderecoServico by state, environment, service and
 * QR Code version. GetURLQRCode then adds its parameters and their hash to the address found. A
 * failed lookup or a missing CSC raises nothing but adds a line to avisos_, so a caller has to
 * read the warnings as well as the result.
 */
#include "tools/danfe/nfe/LmqNFeDocumento.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "text/LeitorRegistros.h"
#include "tools/danfe/nfe/lmqAuxiliar.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <cstdlib>

namespace lumarquete {

namespace {

QString Digitos(const QString& s) { return Rotinasgerais::SoDigitos(s); }

// Gives 1 for n of 0 or less; the result fits a qint64 up to n = 18.
qint64 Potencia10(int n) {
    qint64 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Whole cents of an exact value, a tie going to the even cent.
qint64 CentavosPar(const fb::Decimal& d) {
    // With a scale of -2 or higher no digit is dropped, so nothing is rounded.
    if (d.scale >= -2) return d.value * Potencia10(d.scale + 2);
    // 12.345 is 12345 at scale -3: the divisor is 10, q is 1234 and resto 5, a tie; q is even and
    // stays. 12.355 gives q 1235, odd, which becomes 1236. Rounding the absolute value treats
    // negative amounts alike.
    const qint64 divisor = Potencia10(-2 - d.scale);
    const qint64 absoluto = std::llabs(d.value);
    qint64 q = absoluto / divisor;
    const qint64 resto = absoluto % divisor;
    if (2 * resto > divisor || (2 * resto == divisor && q % 2 == 1)) ++q;
    return d.value < 0 ? -q : q;
}

// Two decimals (half away from zero), "." and no thousands separator.
QString DuasCasas(const fb::Decimal& d) {
    const qint64 c = d.rescaled(-2).value;
    // The sign is written apart from the digits: for -0.05, c / 100 is 0 and the minus would be
    // lost.
    const qint64 a = std::llabs(c);
    return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.') +
           IntToStrZero(a % 100, 2);
}

// Each character as two hexadecimal digits of its code-page byte.
QString Hex8Bits(const QString& s, bool minusculas) {
    const QString h = QString::fromLatin1(text::Cp1252::encode(s).toHex().toUpper());
    return minusculas ? h.toLower() : h;
}

}  // namespace

// ---------------------------------------------------------------------------
// Services table

namespace {

// The layout of the services table.
const text::LeiauteRegistros& LeiauteServicos() {
    // A local static is built on first use, so it is ready for kImportacao, which needs it while
    // the program's globals are still being initialised.
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.comentario = QLatin1Char('#');
        l.restoNoUltimo = true;
        // Carregar reads these fields by position, 0 to 5, so a change of order here has to be
        // made there too.
        l.campos = {text::CampoTexto(QStringLiteral("MODELO"), 10),
                    text::CampoTexto(QStringLiteral("UF"), 2),
                    text::CampoPalavra(QStringLiteral("AMBIENTE"), {QStringLiteral("1"), QStringLiteral("2")}),
                    text::CampoTexto(QStringLiteral("SERVICO"), 100),
                    text::CampoNumero(QStringLiteral("VERSAO"), 2, true),
                    text::CampoTexto(QStringLiteral("ENDERECO"), 2000)};
        return l;
    }();
    return leiaute;
}

// The table in the list of delimited files read: the reading the tool runs
// on the file beside it, a table the user may complete.
const bool kImportacao = [] {
    // This runs once, before main, for its side effect of registering the import; the bool only
    // gives the initialiser something to fill.
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("DANFE: tabela de serviços NFC-e");
    i.leiaute = LeiauteServicos();
    i.cabecalho = "# modelo;UF;ambiente;servi\xE7o;vers\xE3o;endere\xE7o\r\n";
    i.linhaBoa = "NFCe;PE;2;URL-QRCode;2;http://nfce.pe/consulta?c=S\xC3O";
    i.gravadoBom = QStringLiteral("NFCe|PE|2|URL-QRCode|2|http://nfce.pe/consulta?c=SÃO");
    i.importa = [](const QString& arquivo) {
        text::ResultadoImportacao r;
        TTabelaServicosDFe tabela;
        if (!tabela.Carregar(arquivo)) {
            r.mensagem = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser lido");
            return r;
        }
        for (const TServicoDFe& s : tabela.Todos())
            r.gravados << s.modelo + QLatin1Char('|') + s.uf + QLatin1Char('|') + TpAmbToStr(s.ambiente) +
                              QLatin1Char('|') + s.servico + QLatin1Char('|') +
                              (s.versao < 0 ? QString() : QString::number(s.versao)) + QLatin1Char('|') + s.endereco;
        // A file that opens but yields no record is still not accepted; its warnings follow the
        // count in the message.
        r.aceito = !r.gravados.isEmpty();
        r.mensagem = QString::number(r.gravados.size()) + QStringLiteral(" serviço(s) lido(s)");
        for (const QString& a : tabela.Avisos()) r.mensagem += QLatin1Char('\n') + a;
        return r;
    };
    text::RegistraImportacao(i);
    return true;
}();

}  // namespace

bool TTabelaServicosDFe::Carregar(const QString& arquivo) {
    // Cleared before reading, so a file that fails to open leaves an empty table, not the previous
    // one.
    servicos_.clear();
    avisos_.clear();
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, LeiauteServicos(), lido)) return false;
    for (const text::Registro& r : std::as_const(lido.Registros)) {
        TServicoDFe s;
        s.modelo = r.Texto(0).trimmed();
        // Endereco compares the state exactly with what CUFtoUF gives, hence the upper case here;
        // model and service keep the letter case of the file.
        s.uf = r.Texto(1).trimmed().toUpper();
        bool ok = false;
        s.ambiente = StrToTpAmb(ok, r.Texto(2).trimmed());
        s.servico = r.Texto(3).trimmed();
        // The number comes in hundredths: "2" in the file arrives as 200 and becomes 2.0. An empty
        // field leaves the default, and Endereco takes a negative version as a row valid without
        // one.
        if (!r.Vazio(4)) s.versao = double(r.Numero(4)) / 100.0;
        s.endereco = r.Texto(5).trimmed();
        servicos_.push_back(s);
    }
    for (const QString& a : std::as_const(lido.Avisos))
        avisos_ << QStringLiteral("tabela de serviços ") + arquivo + QStringLiteral(": ") + a;
    return true;
}

QString TTabelaServicosDFe::Endereco(bool& achou, const QString& modelo, const QString& uf, TpcnTipoAmbiente ambiente,
                                     const QString& servico, double versao) const {
    // Preference runs from the row of the very version asked for, to the nearest lower version, to
    // a row without version. With rows 1 and 2, asking for 1.5 gives row 1; a row of a higher
    // version is not used.
    const TServicoDFe* exato = nullptr;
    const TServicoDFe* abaixo = nullptr;
    const TServicoDFe* semVersao = nullptr;
    for (const TServicoDFe& s : servicos_) {
        if (s.modelo != modelo || s.uf != uf || s.ambiente != ambiente || s.servico != servico) continue;
        if (s.versao < 0) semVersao = &s;
        else if (s.versao == versao) exato = &s;
        else if (s.versao < versao && (!abaixo || s.versao > abaixo->versao)) abaixo = &s;
    }
    const TServicoDFe* r = exato ? exato : abaixo ? abaixo : semVersao;
    achou = r != nullptr;
    return r ? r->endereco : QString();
}

QString TTabelaServicosDFe::ArquivoPadrao() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/dfe/ServicosNFCe.txt");
}

// ---------------------------------------------------------------------------
// Component

TLmqNFe::TLmqNFe() {
    // The result is not checked: with an unreadable file the table stays empty and the later
    // lookups add their own warnings.
    servicos_.Carregar(TTabelaServicosDFe::ArquivoPadrao());
    avisos_ << servicos_.Avisos();
}

// Layouts other than 4.00 get veqr000, which GetURLQRCode builds in the same form as version 1.00.
TpcnVersaoQrCode TLmqNFe::AjustarVersaoQRCode(TpcnVersaoQrCode AVersaoQRCode, TpcnVersaoDF AVersaoXML) {
    if (AVersaoXML != TpcnVersaoDF::ve400) return TpcnVersaoQrCode::veqr000;
    return AVersaoQRCode == TpcnVersaoQrCode::veqr200 ? TpcnVersaoQrCode::veqr200 : TpcnVersaoQrCode::veqr100;
}

QString TLmqNFe::EnderecoServico(int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& servico,
                                 TpcnVersaoQrCode versaoQR) {
    // An unknown state code gives an empty uf; the table is then not searched, and the warning
    // shows the number instead of the letters.
    const QString uf = CUFtoUF(CUF);
    bool achou = false;
    const QString endereco = uf.isEmpty() ? QString()
                                          : servicos_.Endereco(achou, QStringLiteral("NFCe"), uf, TipoAmbiente, servico,
                                                               VersaoQrCodeToDbl(versaoQR));
    if (!achou)
        avisos_ << QStringLiteral("Endereço não encontrado na tabela de serviços: modelo NFCe, UF %1, ambiente %2, "
                                  "serviço %3.")
                       .arg(uf.isEmpty() ? QString::number(CUF) : uf, TpAmbToStr(TipoAmbiente), servico);
    return endereco;
}

QString TLmqNFe::GetURLConsultaNFCe(int CUF, TpcnTipoAmbiente TipoAmbiente, double Versao) {
    bool ok = false;
    // The same adjustment as in GetURLQRCode, so both addresses are looked up under one version.
    const TpcnVersaoQrCode v = AjustarVersaoQRCode(conf_.VersaoQRCode, DblToVersaoDF(ok, Versao));
    return EnderecoServico(CUF, TipoAmbiente, QStringLiteral("URL-ConsultaNFCe"), v);
}

QString TLmqNFe::GetURLQRCode(int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& AChaveNFe,
                              const QString& Destinatario, const QDateTime& DataHoraEmissao,
                              const fb::Decimal& ValorTotalNF, const fb::Decimal& ValorTotalICMS,
                              const QString& DigestValue, double Versao) {
    bool ok = false;
    const TpcnVersaoQrCode versaoQR = AjustarVersaoQRCode(conf_.VersaoQRCode, DblToVersaoDF(ok, Versao));
    const QString urlUF = EnderecoServico(CUF, TipoAmbiente, QStringLiteral("URL-QRCode"), versaoQR);
    // Leaves before the CSC is examined, so a missing address gives just the lookup's warning.
    if (urlUF.isEmpty()) return {};

    const QString idNFe = Digitos(AChaveNFe);
    const QString cDest = Destinatario.trimmed();
    // The letter case of the hexadecimal text is part of what is hashed, so for these state codes
    // it changes cHashQRCode as well as the visible parameters.
    const bool minusculas = CUF == 35 || CUF == 41 || CUF == 50;
    const QString dhEmi = DateTimeTodh(DataHoraEmissao) + GetUTC(CodigoParaUF(CUF), DataHoraEmissao);
    const QString sdhEmi_HEX = Hex8Bits(dhEmi, minusculas);
    const QString sdigVal_HEX = Hex8Bits(DigestValue, minusculas);

    bool idOk = false;
    // Going through a number drops leading zeros: "000001" is written "1" in version 2.00 and
    // "000001" in the older form. Text that is no number counts as 0.
    int id = conf_.IdCSC.toInt(&idOk);
    if (!idOk) id = 0;
    const bool v2 = versaoQR == TpcnVersaoQrCode::veqr200;
    const QString cIdCSC = v2 ? QString::number(id) : IntToStrZero(id, 6);

    QString cCSC = conf_.CSC;
    if (cCSC.isEmpty()) {
        // Without a configured CSC the hash is still computed, over a text built from the key and
        // the token id, and the warning tells the user the code cannot be verified.
        cCSC = idNFe.mid(6, 8) + QStringLiteral("LQ") + idNFe.mid(2, 2) + cIdCSC.mid(2, 4);
        avisos_ << QStringLiteral("QR Code da chave %1 gerado sem o CSC do contribuinte: não pode ser verificado "
                                  "pela SEFAZ.")
                       .arg(idNFe);
    }

    const QString sNF = DuasCasas(ValorTotalNF);
    const QString sICMS = DuasCasas(ValorTotalICMS);
    const QString tpAmb = TpAmbToStr(TipoAmbiente);

    QString sEntrada;
    // Both forms end just where the token id belongs, after "&cIdToken=" or a bar, because cIdCSC
    // is appended for the hash and again for the address.
    if (!v2) {
        sEntrada = QStringLiteral("chNFe=") + idNFe + QStringLiteral("&nVersao=100&tpAmb=") + tpAmb;
        if (!cDest.isEmpty()) sEntrada += QStringLiteral("&cDest=") + cDest;
        sEntrada += QStringLiteral("&dhEmi=") + sdhEmi_HEX + QStringLiteral("&vNF=") + sNF +
                    QStringLiteral("&vICMS=") + sICMS + QStringLiteral("&digVal=") + sdigVal_HEX +
                    QStringLiteral("&cIdToken=");
    } else {
        sEntrada = idNFe + QLatin1Char('|') + VersaoQrCodeToStr(versaoQR) + QLatin1Char('|') + tpAmb + QLatin1Char('|');
        // Only emission type 9, offline contingency, carries day, total and digest; for other
        // types the key, version and environment suffice.
        if (ExtrairTipoEmissaoChaveAcesso(idNFe) == 9)
            sEntrada += IntToStrZero(DataHoraEmissao.date().day(), 2) + QLatin1Char('|') + sNF + QLatin1Char('|') +
                        sdigVal_HEX + QLatin1Char('|');
    }

    // The CSC enters the hash but never the returned address. Parameters and token id must be the
    // same text, in the same order, in both, or the hash no longer matches.
    const QString cHashQRCode = QString::fromLatin1(
        QCryptographicHash::hash(text::Cp1252::encode(sEntrada + cIdCSC + cCSC), QCryptographicHash::Sha1)
            .toHex()
            .toUpper());

    // An address that already holds a query is continued with "&"; a second "?" would break it.
    if (!v2)
        return urlUF + (urlUF.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + sEntrada + cIdCSC +
               QStringLiteral("&cHashQRCode=") + cHashQRCode;
    return urlUF + (urlUF.contains(QLatin1String("?p=")) ? QString() : QStringLiteral("?p=")) + sEntrada + cIdCSC +
           QLatin1Char('|') + cHashQRCode;
}

QString TLmqNFe::GerarChaveContingencia(const TDadosContingencia& FNFe) {
    // The key is 2 digits of state, 1 of emission type, 14 of CNPJ or CPF, 14 of value, 1 each for
    // ICMS and ST, and 2 of day: 35, plus the check digit.
    const bool exterior = FNFe.ufDest == QLatin1String("EX");
    QString chave;
    if (exterior) chave = QStringLiteral("99");
    else chave = QString::number(FNFe.tpNF == TpcnTipoNFe::tnSaida ? FNFe.cMunDest : FNFe.cMunEmit).left(2);

    using enum TpcnTipoEmissao;
    const TpcnTipoEmissao t = FNFe.tpEmis;
    chave += t == teContingencia || t == teFSDA || t == teSVCAN || t == teSVCRS ? TpEmisToStr(t) : QStringLiteral("0");

    if (exterior) chave += QString(14, QLatin1Char('0'));
    else {
        const QString doc = FNFe.CNPJCPFDest.trimmed();
        // An 11-digit CPF gets three zeros in front to fill the 14 places.
        chave += doc.size() >= 14 ? doc.left(14) : QString(14 - doc.size(), QLatin1Char('0')) + doc;
    }
    // 1234.56 becomes 123456 cents, padded to 00000000123456.
    chave += IntToStrZero(CentavosPar(FNFe.vNF), 14);
    chave += FNFe.vICMS.value != 0 ? QLatin1Char('1') : QLatin1Char('2');
    chave += FNFe.vST.value != 0 ? QLatin1Char('1') : QLatin1Char('2');
    chave += IntToStrZero(FNFe.dEmi.day(), 2);

    const QString d = Digitos(chave).left(35);
    int digito = 0;
    // With fewer than 35 digits, as when the municipality code is 0, the sum is skipped and the
    // check digit stays 0.
    if (d.size() >= 35) {
        int soma = 0, peso = 2;
        // Modulo 11 from the right, with weights 2 to 9 starting over after 9.
        for (int i = 34; i >= 0; --i) {
            soma += (d[i].unicode() - '0') * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        const int resto = soma % 11;
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0;
        // a remainder of 3 gives 8.
        digito = resto < 2 ? 0 : 11 - resto;
    }
    return chave + QString::number(digito);
}

QString TLmqNFe::FormatarChaveAcesso(const QString& AValue) {
    const QString d = Digitos(AValue);
    QString r;
    // A 44-digit key gives eleven groups of four. The last space is then cut off; on empty input
    // chop does nothing.
    for (qsizetype i = 0; i < d.size(); i += 4) r += d.mid(i, 4) + QLatin1Char(' ');
    r.chop(1);
    return r;
}

QString TLmqNFe::GetNomeModeloDFe() const { return ModeloDFToPrefixo(conf_.ModeloDF); }

QString TLmqNFe::TConfiguracoes::TArquivos::GetPath(const QString& aPath, const QString& aLiteral, const QString& CNPJ,
                                                    const QString& IE, const QDateTime& Data,
                                                    const QString& ModeloDescr) const {
    QString pasta = aPath;
    // Each part added ends in "/", and an empty one is skipped, so no double slash arises from a
    // missing CNPJ or an invalid date. "xml" with model "NFCe" gives "xml/NFCe/".
    auto junta = [&pasta](const QString& parte) {
        if (parte.isEmpty()) return;
        if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
        pasta += parte + QLatin1Char('/');
    };
    if (SepararPorCNPJ) junta(Digitos(CNPJ));
    if (SepararPorIE) junta(Digitos(IE));
    if (SepararPorModelo) junta(ModeloDescr);
    if (SepararPorAno) junta(Data.toString(QStringLiteral("yyyy")));
    if (SepararPorMes) junta(Data.toString(QStringLiteral("MM")));
    if (SepararPorDia) junta(Data.toString(QStringLiteral("dd")));
    if (AdicionarLiteral) junta(aLiteral);
    // With no part added, aPath comes back unchanged, without a closing slash. The folder is only
    // named here, not created.
    return pasta;
}

}  // namespace lumarquete
