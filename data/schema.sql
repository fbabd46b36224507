-- The empty database of Pellor Reservation, schema version 1.
-- Money is an INTEGER count of ten-thousandths; a date is TEXT 'YYYY-MM-DD HH:MM:SS' in wall-clock
-- time; yes/no is 0 or 1; a percentage is REAL. A column that a new row does not set holds 0 for
-- numbers, money and yes/no, and NULL for text and dates.

CREATE TABLE Booking (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    CustomerID INTEGER NOT NULL DEFAULT 0,
    NoAdults INTEGER NOT NULL DEFAULT 0,
    NoKids INTEGER NOT NULL DEFAULT 0,
    PickupPoint TEXT,
    Notes TEXT,
    BookingUDFID INTEGER NOT NULL DEFAULT 0,
    PaymentMethod TEXT,
    BookedBy TEXT,
    CreditCardNo TEXT,
    CreditCardExpiry TEXT,
    CreditCardType TEXT,
    Tip INTEGER NOT NULL DEFAULT 0,
    AmountPayed INTEGER NOT NULL DEFAULT 0,
    CommissionAmount INTEGER NOT NULL DEFAULT 0,
    CommissionID INTEGER NOT NULL DEFAULT 0,
    FromDate TEXT,
    ToDate TEXT,
    Discount REAL NOT NULL DEFAULT 0,
    CostPerNight INTEGER NOT NULL DEFAULT 0,
    OtherCharges INTEGER NOT NULL DEFAULT 0,
    SalesTax INTEGER NOT NULL DEFAULT 0,
    SalesTax2 INTEGER NOT NULL DEFAULT 0,
    TotalPayable INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE BookingTourInstance (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    BookingID INTEGER NOT NULL DEFAULT 0,
    TourInstanceID INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Tour (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    MinPeople INTEGER NOT NULL DEFAULT 0,
    MaxPeople INTEGER NOT NULL DEFAULT 0,
    Notes TEXT,
    ChargeForEach TEXT,
    UnitPrice INTEGER NOT NULL DEFAULT 0,
    TaxRateID INTEGER NOT NULL DEFAULT 0,
    CommissionID INTEGER NOT NULL DEFAULT 0,
    CommissionPercentage REAL NOT NULL DEFAULT 0,
    IsRecurrance INTEGER NOT NULL DEFAULT 0,
    R_StartDate TEXT,
    R_EndDate TEXT,
    R_Duration INTEGER NOT NULL DEFAULT 0,
    R_RecurEvery INTEGER NOT NULL DEFAULT 0,
    R_Pattern TEXT,
    R_Monday INTEGER NOT NULL DEFAULT 0,
    R_Tuesday INTEGER NOT NULL DEFAULT 0,
    R_Wednesday INTEGER NOT NULL DEFAULT 0,
    R_Thursday INTEGER NOT NULL DEFAULT 0,
    R_Friday INTEGER NOT NULL DEFAULT 0,
    R_Saturday INTEGER NOT NULL DEFAULT 0,
    R_Sunday INTEGER NOT NULL DEFAULT 0,
    R_EndType INTEGER NOT NULL DEFAULT 0,
    R_EndNone INTEGER NOT NULL DEFAULT 0,
    R_EndAfterOccurences INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TourInstance (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    TourID INTEGER NOT NULL DEFAULT 0,
    FromDate TEXT,
    ToDate TEXT,
    Notes TEXT,
    MinPeople INTEGER NOT NULL DEFAULT 0,
    MaxPeople INTEGER NOT NULL DEFAULT 0,
    IsMany INTEGER NOT NULL DEFAULT 0,
    ChargeForEach TEXT,
    UnitPrice INTEGER NOT NULL DEFAULT 0,
    CommissionID INTEGER NOT NULL DEFAULT 0,
    Discount REAL NOT NULL DEFAULT 0,
    CommissionAmount INTEGER NOT NULL DEFAULT 0,
    BookingUDFID INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Customer (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    FirstName TEXT,
    LastName TEXT,
    BusinessName TEXT,
    Address1 TEXT,
    Address2 TEXT,
    City TEXT,
    State TEXT,
    PostCode TEXT,
    Country TEXT,
    Phone TEXT,
    HomePhone TEXT,
    Mobile TEXT,
    Fax TEXT,
    Email TEXT,
    SubmittedDate TEXT
);

CREATE TABLE CustomerUDF (
    ID INTEGER PRIMARY KEY,
    Name TEXT,
    Type TEXT,
    Pos INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE CustomerUDFOption (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    itemCustomFieldID INTEGER NOT NULL DEFAULT 0,
    option TEXT
);

CREATE TABLE CustomerUDFData (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    CustomerID INTEGER NOT NULL DEFAULT 0,
    CustomerUDFID INTEGER NOT NULL DEFAULT 0,
    Data TEXT
);

CREATE TABLE InvoiceLine (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    BookingID INTEGER NOT NULL DEFAULT 0,
    ItemID INTEGER NOT NULL DEFAULT 0,
    Quantity INTEGER NOT NULL DEFAULT 0,
    Name TEXT,
    Amount INTEGER NOT NULL DEFAULT 0,
    TaxRateName TEXT,
    TaxRatePercentage REAL NOT NULL DEFAULT 0
);

CREATE TABLE Item (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    SaleAmount INTEGER NOT NULL DEFAULT 0,
    TaxRateID INTEGER NOT NULL DEFAULT 0,
    IsDefault INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TaxRate (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    Percentage REAL NOT NULL DEFAULT 0
);

CREATE TABLE PaymentMethod (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    method TEXT
);

CREATE TABLE BookingUDF (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT
);

CREATE TABLE Commission (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    Notes TEXT
);

CREATE TABLE CommissionPayment (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    CommissionID INTEGER NOT NULL DEFAULT 0,
    Amount INTEGER NOT NULL DEFAULT 0,
    SubmittedDate TEXT,
    Notes TEXT
);

CREATE TABLE DatabaseVersion (
    ver INTEGER
);

CREATE TABLE settings (
    webbookingemail TEXT,
    webbookingproviderindex INTEGER NOT NULL DEFAULT 0,
    webbookingprovidercustom TEXT
);

-- Tables of an earlier, unit-based design that some queries still name.
CREATE TABLE room (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    Notes TEXT,
    UnitPrice INTEGER NOT NULL DEFAULT 0,
    LowUnitPrice INTEGER NOT NULL DEFAULT 0,
    HighUnitPrice INTEGER NOT NULL DEFAULT 0,
    LowWeekendPrice INTEGER NOT NULL DEFAULT 0,
    HighWeekendPrice INTEGER NOT NULL DEFAULT 0,
    ChargeForEach TEXT,
    TaxRateID INTEGER NOT NULL DEFAULT 0,
    CommissionID INTEGER NOT NULL DEFAULT 0,
    CommissionPercentage REAL NOT NULL DEFAULT 0
);

CREATE TABLE bookingroom (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    BookingID INTEGER NOT NULL DEFAULT 0,
    roomid INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE season (
    month INTEGER NOT NULL DEFAULT 0,
    highlow TEXT
);

CREATE TABLE Commodity (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    singular TEXT,
    plural TEXT
);

-- Indexes for a ten-year ledger.
CREATE INDEX TourInstance_FromDate ON TourInstance (FromDate);
CREATE INDEX TourInstance_ToDate_FromDate ON TourInstance (ToDate, FromDate);
CREATE INDEX TourInstance_TourID_FromDate ON TourInstance (TourID, FromDate);
CREATE INDEX BookingTourInstance_BookingID ON BookingTourInstance (BookingID);
CREATE INDEX BookingTourInstance_TourInstanceID_BookingID ON BookingTourInstance (TourInstanceID, BookingID);
CREATE INDEX InvoiceLine_BookingID ON InvoiceLine (BookingID);
CREATE INDEX InvoiceLine_ItemID ON InvoiceLine (ItemID);
CREATE INDEX Booking_CustomerID ON Booking (CustomerID);
CREATE INDEX Booking_CommissionID ON Booking (CommissionID);
CREATE INDEX CustomerUDFData_CustomerID_CustomerUDFID ON CustomerUDFData (CustomerID, CustomerUDFID);
CREATE INDEX Customer_LastName_FirstName ON Customer (LastName, FirstName);
CREATE INDEX CommissionPayment_CommissionID ON CommissionPayment (CommissionID);

-- Reserved rows.
INSERT INTO TaxRate (ID, Name, Percentage) VALUES (1, 'None', 0);
INSERT INTO TaxRate (ID, Name, Percentage) VALUES (2, 'Sales Tax', 10);
INSERT INTO TaxRate (ID, Name, Percentage) VALUES (3, 'Sales Tax2', 10);
INSERT INTO Item (ID, Name, SaleAmount, TaxRateID, IsDefault) VALUES (1, 'Booking', 0, 1, 0);
INSERT INTO Item (ID, Name, SaleAmount, TaxRateID, IsDefault) VALUES (2, 'New Item...', 0, 1, 0);
INSERT INTO BookingUDF (ID, Name) VALUES (1, 'Not Selected');
INSERT INTO Commission (ID, Name, Notes) VALUES (1, 'No Commission', NULL);
INSERT INTO DatabaseVersion (ver) VALUES (1);
INSERT INTO settings (webbookingemail, webbookingproviderindex, webbookingprovidercustom) VALUES ('', 0, '');

-- The ready-made words for what is booked, and the months of the year, each in low season.
INSERT INTO Commodity (singular, plural) VALUES ('Tour', 'Tours');
INSERT INTO Commodity (singular, plural) VALUES ('Trip', 'Trips');
INSERT INTO Commodity (singular, plural) VALUES ('Excursion', 'Excursions');
INSERT INTO Commodity (singular, plural) VALUES ('Cruise', 'Cruises');
INSERT INTO Commodity (singular, plural) VALUES ('Room', 'Rooms');
INSERT INTO season (month, highlow) VALUES (1, 'L'), (2, 'L'), (3, 'L'), (4, 'L'), (5, 'L'), (6, 'L'), (7, 'L'),
    (8, 'L'), (9, 'L'), (10, 'L'), (11, 'L'), (12, 'L');

-- The payment methods and customer fields a new database starts with.
INSERT INTO PaymentMethod (method) VALUES ('Cash');
INSERT INTO PaymentMethod (method) VALUES ('Credit Card');
INSERT INTO PaymentMethod (method) VALUES ('Cheque');
INSERT INTO PaymentMethod (method) VALUES ('Bank Transfer');
INSERT INTO CustomerUDF (ID, Name, Type, Pos) VALUES (1, 'Dietary Requirements', 'text', 1);
INSERT INTO CustomerUDF (ID, Name, Type, Pos) VALUES (2, 'Newsletter', 'checkbox', 2);
